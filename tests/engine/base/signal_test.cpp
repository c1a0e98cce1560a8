/*
 * Covers the lifetime rules of signals: listeners whose owner has died, and listeners that alter
 * or destroy the signal during an emission.
 */
#include "engine/base/signal.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

struct Counter : Tracked {
  void Add(int amount) { total += amount; }
  int total = 0;
};

TEST(SignalTest, ACallbackWhoseOwnerIsGoneStaysSilent) {
  auto gone = std::make_unique<Counter>();
  Counter kept;
  Signal<int> signal;
  signal.Connect(gone.get(), &Counter::Add);
  signal.Connect(&kept, &Counter::Add);
  const std::function<void(int)> callback = Bind(gone.get(), [&](int amount) { kept.Add(amount); });

  gone.reset();
  signal.Emit(2);
  // The lambda touches only the living counter, yet must not run, because it is bound to the dead
  // one; otherwise the total would be 102.
  callback(100);
  EXPECT_EQ(kept.total, 2);
}

TEST(SignalTest, AListenerMayChangeOrDestroyTheSignal) {
  Counter first, removed, added;
  auto signal = std::make_unique<Signal<int>>();
  signal->Connect(&first, [&](int) {
    signal->Disconnect(&first);
    signal->Disconnect(&removed);
    signal->Connect(&added, &Counter::Add);
    signal->Connect([&](int) { signal.reset(); });
    signal->Connect(&removed, &Counter::Add);
  });
  signal->Connect(&removed, &Counter::Add);

  // The listener added during this emission must miss the 1, and the removed one stays out
  // although it is connected again. The second emission gives 10 to added, then destroys the
  // signal before removed gets its turn.
  signal->Emit(1);
  signal->Emit(10);
  EXPECT_EQ(added.total, 10);
  EXPECT_EQ(removed.total, 0);
}

}  // namespace
}  // namespace zv
