/*
 * Subscribes handlers to a small message type, publishes it, and judges delivery by the totals and
 * the trace that the handlers leave. Note adds a handler that appends one letter, and Publish
 * clears the trace first, so the returned text shows which handlers ran in that one round and in
 * what order.
 */
#include "core/messenger/world_messenger.h"

#include <climits>

#include "support/engine_test.h"

namespace zv {
namespace {

struct PingMessage {
  int Value = 0;
};

struct Listener : Tracked {
  void Add(const PingMessage& message) { total += message.Value; }
  void Count() { ++calls; }
  // The message is taken by value because the coroutine reads it after a suspension, when a
  // reference to the published one could be dangling.
  Task<> AddLater(PingMessage message) {
    co_await NextFrame();
    total += message.Value;
  }

  int total = 0;
  int calls = 0;
};

class WorldMessengerTest : public EngineTest {
 protected:
  Subscription Note(char mark, int order = 0) {
    return WorldMessenger::Sub<PingMessage>(&listener, [this, mark] { trace += mark; }, order);
  }
  std::string Publish() {
    trace.clear();
    WorldMessenger::Pub<PingMessage>();
    return trace;
  }

  Listener listener;
  std::string trace;
};

TEST_F(WorldMessengerTest, DeliversByOrderThenBySubscription) {
  // Larger orders go first, and equal ones keep the order of subscription. INT_MIN has no positive
  // counterpart, so a sort that negated the order would misplace it.
  Note('z', INT_MIN);
  Note('b');
  Note('a', 5);
  Note('c');
  EXPECT_EQ(Publish(), "abcz");
}

TEST_F(WorldMessengerTest, AnOrderHoldsAMethodOfAnObjectOnce) {
  Listener other;
  WorldMessenger::Sub(&listener, &Listener::Add);
  // The repeat adds no second delivery, and ending its subscription leaves the first in force. Add
  // thus runs at orders 0 and 1, which gives 3 + 3 = 6.
  WorldMessenger::Sub(&listener, &Listener::Add).Unsubscribe();
  WorldMessenger::Sub(&listener, &Listener::Add, 1);
  WorldMessenger::Sub<PingMessage>(&listener, &Listener::Count);
  WorldMessenger::Sub(&other, &Listener::Add);
  WorldMessenger::Sub(&other, &Listener::AddLater);
  WorldMessenger::Pub(PingMessage{3});
  // AddLater adds its 3 one frame after the publish.
  Step();
  EXPECT_EQ(listener.total, 6);
  EXPECT_EQ(listener.calls, 1);
  EXPECT_EQ(other.total, 6);
}

TEST_F(WorldMessengerTest, AnOrderHoldsALambdaOfAnOwnerOnceWhenItHoldsTheSameCaptures) {
  Listener other;
  int calls = 0;
  // Two words, so that the captures have no padding.
  const auto subscribe = [&calls](Listener* owner, std::int64_t step) {
    int* counter = &calls;
    WorldMessenger::Sub<PingMessage>(owner, [counter, step] { *counter += static_cast<int>(step); });
  };
  subscribe(&listener, 1);
  subscribe(&listener, 1);
  subscribe(&listener, 10);
  subscribe(&other, 1);
  WorldMessenger::Pub<PingMessage>();
  // The repeated step 1 counts once, the step 10 differs in a capture, and the other owner is
  // separate: 1 + 10 + 1.
  EXPECT_EQ(calls, 12);
}

TEST_F(WorldMessengerTest, AStaticFunctionIsHeldOnceAndAScopeKeepsApart) {
  struct Scope {};
  static int calls;
  calls = 0;  // the count outlives a run of the test, and the binary may run it again
  void (*count)() = [] { ++calls; };
  SubscriptionList subscriptions;
  WorldMessenger::Sub<PingMessage, Scope>(count).AddTo(subscriptions);
  WorldMessenger::Sub<PingMessage, Scope>(count).AddTo(subscriptions);
  WorldMessenger::Pub<PingMessage>();
  WorldMessenger::Pub<PingMessage, Scope>();
  PubSubExtension::UnsubscribeAll(subscriptions);
  WorldMessenger::Pub<PingMessage, Scope>();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(subscriptions.empty());
}

TEST_F(WorldMessengerTest, EndingCountsAtOnceAndJoiningFromTheNextPublish) {
  auto doomed = std::make_unique<Listener>();
  Subscription first, later;
  // The first round traces k alone: x is unsubscribed and y loses its owner before their turns,
  // while n has to wait for the second round.
  first = WorldMessenger::Sub<PingMessage>(&listener, [&] {
    first.Unsubscribe();
    later.Unsubscribe();
    doomed.reset();
    Note('n');
  });
  later = Note('x');
  WorldMessenger::Sub<PingMessage>(doomed.get(), [this] { trace += 'y'; });
  Note('k');
  EXPECT_EQ(Publish(), "k");
  EXPECT_EQ(Publish(), "kn");
}

TEST_F(WorldMessengerTest, AThrowingHandlerEndsOnlyThatDelivery) {
  bool throws = true;
  Note('a');
  WorldMessenger::Sub<PingMessage>(&listener, [&] {
    // The exchange makes the handler throw once, so b is missed in the first round and reached in
    // the second.
    if (std::exchange(throws, false)) throw std::runtime_error("boom");
  });
  Note('b');
  EXPECT_EQ(Publish(), "a");
  EXPECT_EQ(log.TakeUncaught().size(), 1u);
  EXPECT_EQ(Publish(), "ab");
}

}  // namespace
}  // namespace zv
