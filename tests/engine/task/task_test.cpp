/*
 * Runs coroutines against a stepped clock and checks when they resume, fail, get cancelled or are
 * stopped. Tasks stand on their own and hand a result or an exception to whoever awaits them,
 * while routines belong to a component and end with it. Small coroutines at the top serve as
 * building blocks, and Actor supplies the flows that pull the ground from under themselves. Trace
 * records the order in which things end.
 */
#include "engine/task/task.h"

#include "engine/base/scope_exit.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using TaskTest = EngineTest;
using Trace = std::vector<std::string>;

Task<int> Twice(int value, float after) {
  // With after at 0 nothing suspends, so the caller gets back a task that is already done.
  if (after > 0) co_await Delay(after);
  co_return value * 2;
}

Task<> FailAfter(Wait wait) {
  co_await wait;
  throw std::runtime_error("boom");
}

Task<> Follow(Task<> task) { co_await task; }

TEST_F(TaskTest, RunsAtOnceAndAFinishedTaskCostsNoFrame) {
  const auto sum = []() -> Task<int> { co_return co_await Twice(1, 0) + co_await Twice(2, 0); }();
  ASSERT_TRUE(sum.IsDone());
  EXPECT_EQ(sum.Result(), 6);
}

TEST_F(TaskTest, DelaysFollowTheirClocks) {
  Time::SetScale(0.5f);
  const Task<> scaled = AsTask(Delay(1));
  const Task<> real = AsTask(DelayReal(1));
  // A second takes 60 steps: the real delay ends at step 60, and the scaled one, at half speed, at
  // step 120.
  Step(59);
  EXPECT_FALSE(real.IsDone());
  Step();
  EXPECT_TRUE(real.IsDone());
  Step(59);
  EXPECT_FALSE(scaled.IsDone());
  Step();
  EXPECT_TRUE(scaled.IsDone());
}

TEST_F(TaskTest, AForgottenTaskLogsItsExceptionButNotItsCancellation) {
  CancelSource cancel;
  FailAfter(NextFrame()).Forget();
  // The cancelled wait ends this task before its throw, so "boom" from the first task is the one
  // entry in the log.
  FailAfter(Delay(1, cancel.Token())).Forget();
  cancel.Cancel();
  RunFor(2);
  EXPECT_EQ(log.TakeUncaught(), Trace{"boom"});
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskBeforeItFails) {
  const Task<int> slow = Twice(1, 1);
  // The failure comes in the next frame, but WhenAll holds it back until slow, a second long, has
  // finished too.
  EXPECT_THROW(Await(WhenAll({FailAfter(NextFrame()), slow})), std::runtime_error);
  EXPECT_TRUE(slow.IsDone());
}

TEST_F(TaskTest, TimeOutsEndTheWaitAndLeaveTheTaskRunning) {
  const Task<int> slow = Twice(4, 2);
  // The token fires at 1 s, the next wait gives up at 1.5 s, and slow still finishes at 2 s:
  // giving up on a wait does not touch the task.
  EXPECT_THROW(Await(WithCancel(slow, CancelToken::After(1))), Cancelled);
  EXPECT_FALSE(Await(WaitUntilOrTimeout([&] { return slow.IsDone(); }, 0.5f)));
  EXPECT_TRUE(Await(WaitUntilOrTimeout([&] { return slow.IsDone(); }, 5)));
  EXPECT_EQ(slow.Result(), 8);
}

TEST_F(TaskTest, ACompletionAnswersOnceAndCancelsWhenAbandoned) {
  const Completion<int> answered;
  const Task<> first = Follow(answered.GetTask());
  const Task<> second = Follow(answered.GetTask());
  answered.Complete(1);
  answered.Complete(2);
  // No step lies between Complete and this check, so both waiters are resumed inside the call. The
  // second answer is ignored.
  EXPECT_TRUE(first.IsDone() && second.IsDone());
  EXPECT_EQ(answered.GetTask().Result(), 1);

  // The temporary Completion dies at the end of this statement without an answer, which cancels
  // the task that Follow awaits.
  const Task<> orphan = Follow(Completion<>().GetTask());
  EXPECT_THROW(Await(orphan), Cancelled);
}

class Actor final : public Component {
 public:
  Task<std::string> OutliveTheView() {
    const Ref<Node> label = GetNode().AddChild("label");
    co_await NextFrame();
    GetNode().Destroy();
    co_await Delay(1);
    EXPECT_THROW(label->SetActive(false), DestroyedError);
    // Reads a field after the node is gone, so the component's memory must last until this flow
    // ends. The test then checks that it is released.
    co_return secret;
  }

  Routine Outer(Trace* trace, Action inside) {
    // Runs when the frame is left or destroyed, so a stop is noted even though the code after the
    // wait is never reached.
    const ScopeExit note([trace] { trace->push_back("outer ended"); });
    co_await Inner(trace, inside);
    trace->push_back("outer went on");
  }

  Routine Inner(Trace* trace, Action inside) {
    const ScopeExit note([trace] { trace->push_back("inner ended"); });
    for (;;) {
      inside();
      // Still runs in the pass that asked for the stop: a stop takes hold at the next co_await,
      // not in the middle of the code.
      trace->push_back(secret);
      co_await NextFrame();
    }
  }

  Routine AwaitTask(Task<> task, bool* wentOn) {
    co_await task;
    *wentOn = true;
  }

  Routine StopFromTheCondition(Trace* trace) {
    co_await WaitUntil([this, trace, note = secret, asked = 0]() mutable {
      if (++asked < 2) return false;
      // Stops the routine whose wait owns this lambda. The captures are used afterwards, so the
      // lambda must not be destroyed while it runs.
      StopAllRoutines();
      trace->push_back(note);
      return true;
    });
    trace->push_back("went on");
  }

  std::string secret = "a text long enough to live on the heap";
};

TEST_F(TaskTest, AComponentDestroyedDuringItsOwnFlowCanStillReadItsFields) {
  const Ref<Actor> actor = Node::Create("actor").Add<Actor>();
  const std::string secret = actor->secret;
  const std::weak_ptr<Component> memory = actor->weak_from_this();
  EXPECT_EQ(Await(actor->OutliveTheView()), secret);
  EXPECT_FALSE(actor);
  EXPECT_TRUE(memory.expired());
}

TEST_F(TaskTest, ARoutineStoppedFromInsideItselfEndsAtItsNextWait) {
  const std::vector<std::function<void(Actor&)>> stops = {
      [](Actor& actor) { actor.StopAllRoutines(); },
      [](Actor& actor) { actor.SetEnabled(false); },
      [](Actor& actor) { actor.GetNode().SetActive(false).SetActive(true); },
      [](Actor& actor) { actor.GetNode().Destroy(); },
  };
  for (const auto& stop : stops) {
    for (const int stopAtPass : {1, 2}) {
      Actor& actor = Node::Create("actor").Add<Actor>();
      // With stopAtPass 2 the text appears twice, then the inner frame ends before the outer one.
      // "outer went on" must not appear.
      Trace expected(stopAtPass, actor.secret);
      expected.insert(expected.end(), {"inner ended", "outer ended"});
      Trace trace;
      int pass = 0;
      const RoutineHandle routine = actor.StartRoutine(actor.Outer(&trace, [&] {
        if (++pass == stopAtPass) stop(actor);
      }));
      Step(4);
      EXPECT_FALSE(routine.IsRunning());
      EXPECT_EQ(trace, expected);
    }
  }
}

TEST_F(TaskTest, AConditionMayStopTheRoutineThatWaitsForIt) {
  Actor& actor = Node::Create("actor").Add<Actor>();
  Trace trace;
  actor.StartRoutine(actor.StopFromTheCondition(&trace));
  Step(3);
  EXPECT_EQ(trace, Trace{actor.secret});
}

TEST_F(TaskTest, StoppingARoutineLeavesTheTaskThatItAwaitsRunning) {
  Actor& actor = Node::Create("actor").Add<Actor>();
  const Task<int> task = Twice(1, 1);
  bool wentOn = false;
  actor.StartRoutine(actor.AwaitTask(task, &wentOn)).Stop();
  EXPECT_EQ(Await(task), 2);
  EXPECT_FALSE(wentOn);

  actor.SetEnabled(false);
  // A disabled component hands back a handle that is not running, and the body never gets to its
  // last line.
  EXPECT_FALSE(actor.StartRoutine(actor.AwaitTask({}, &wentOn)).IsRunning());
  EXPECT_FALSE(wentOn);
}

}  // namespace
}  // namespace zv
