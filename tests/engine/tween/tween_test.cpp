/*
 * Plays tweens and sequences on one node and compares its place, its scale and the recorded
 * callbacks with values worked out by hand. Slide makes linear moves along x, so a position
 * follows directly from the elapsed time, and Note appends to a list that shows which callbacks
 * ran and in what order. A tween that has a delay or sits in a sequence reads its starting value
 * when its turn comes, not when it is made. Handles can be copied, and a copy steers the same
 * animation.
 */
#include <gmock/gmock.h>

#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  Tween Slide(float to, float seconds) { return tween::LocalMoveX(node, to, seconds).Eased(Ease::Linear); }
  float X() const { return node.LocalPosition().x; }
  Action Note(const std::string& text) {
    return [this, text] { notes.push_back(text); };
  }

  Node& node = Node::Create("node");
  std::vector<std::string> notes;
};

Task<> AwaitTween(Tween tween) { co_await tween; }

TEST(Easing, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (const Ease ease : EnumValues<Ease>()) {
    for (int i = 0; i < 1000; ++i) {
      // A step of 0.001 in time may change the value by at most 0.05, which lets steep eases pass
      // but not a break.
      ASSERT_NEAR(Evaluate(ease, i / 1000.0f), Evaluate(ease, (i + 1) / 1000.0f), 0.05f) << NameOf(ease) << " " << i;
    }
    const std::string name = NameOf(ease);
    // Names that begin with "InOut" do not begin with "Out", so an ease meets at most one of these
    // two checks.
    if (name.starts_with("Out")) EXPECT_GT(Evaluate(ease, 0.3f), 0.3f) << name;
    if (name.starts_with("InOut")) EXPECT_NEAR(Evaluate(ease, 0.5f), 0.5f, 1e-3f) << name;
  }
}

TEST(Easing, CurvesFollowTheirTangentsAndAreFlatOutside) {
  // Time 1.5 is a quarter of the way from 1 to 3, and a quarter of 8 is 2.
  EXPECT_FLOAT_EQ(AnimationCurve::Linear(1, 0, 3, 8).Evaluate(1.5f), 2);
  EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut().Evaluate(0.25f), SmoothStep(0.25f));
  EXPECT_EQ(AnimationCurve::Linear().Evaluate(7), 1);
  EXPECT_EQ(AnimationCurve::Linear().Evaluate(-7), 0);
}

TEST_F(TweenTest, StartsFromWhatItFindsAfterItsDelayAndLandsExactly) {
  const Tween tween = Slide(0.7f, 1).Delay(0.5f).OnStart(Note("start")).OnComplete(Note("end")).OnKill(Note("kill"));
  RunFor(0.25f);
  // Moved during the delay, so the slide starts from 10.7. Half a second into it, x is halfway to
  // 0.7, at 5.7.
  node.At(10.7f, 0);
  EXPECT_TRUE(notes.empty());
  RunFor(0.75f);
  EXPECT_NEAR(X(), 5.7f, 1e-3f);
  RunFor(0.5f);
  EXPECT_EQ(X(), 0.7f);
  EXPECT_FALSE(tween.IsAlive());
  EXPECT_THAT(notes, ElementsAre("start", "end", "kill"));
}

TEST_F(TweenTest, Loops) {
  const struct {
    LoopType type;
    float inSecondCycle, atEnd;
  } cases[] = {{LoopType::Restart, 3, 6}, {LoopType::Yoyo, 5, 2}, {LoopType::Incremental, 7, 10}};
  for (const auto& [type, inSecondCycle, atEnd] : cases) {
    // Relative makes 4 a distance, so a cycle runs from 2 to 6. A quarter into the second cycle,
    // Restart is at 3, Yoyo on its way back at 5, and Incremental, now running from 6 to 10, at 7.
    Slide(4, 1).From(2).Relative().Loops(2, type);
    EXPECT_EQ(X(), 2);
    RunFor(1.25f);
    EXPECT_NEAR(X(), inSecondCycle, 1e-3f) << NameOf(type);
    RunFor(1);
    EXPECT_EQ(X(), atEnd) << NameOf(type);
  }
}

TEST_F(TweenTest, OnlyARealTimeTweenMovesWhileTheGameIsStopped) {
  Time::SetScale(0);
  Slide(1, 0.5f);
  tween::Scale(node, 2, 0.5f).RealTime();
  RunFor(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(node.LocalScale(), Vec3(2));
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetAndCancelsItsWaiters) {
  const Task<> waiting = AwaitTween(Slide(1, 1).OnComplete(Note("end")).OnKill(Note("kill")));
  Node& other = Node::Create("other");
  // The sequence belongs to other, but its first part moves node. When node dies, that part drops
  // out without its callback and the sequence goes on to "rest".
  Sequence(other).Append(Slide(2, 1).OnComplete(Note("part"))).AppendCallback(Note("rest"));
  RunFor(0.5f);
  node.Destroy();
  RunFor(1);
  EXPECT_THAT(notes, ElementsAre("rest"));
  EXPECT_THROW(waiting.Result(), Cancelled);
}

TEST_F(TweenTest, AWaitEndsOnCompletionAndOnStop) {
  Await(AwaitTween(Slide(1, 0.5f)));
  EXPECT_EQ(X(), 1);
  const Task<> waiting = AwaitTween(Slide(2, 1).Loops(Tween::kForever).OnComplete(Note("end")));
  RunFor(3);
  EXPECT_FALSE(waiting.IsDone());
  // Stopping ends the wait normally, whereas the death of the target throws Cancelled into it.
  // OnComplete is not called in either case.
  StopTweens(node);
  Await(waiting);
  EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, CallbacksMayRestartReplaceCompleteAndDestroy) {
  int plays = 0;
  Tween tween;
  tween = Slide(1, 0.1f).OnComplete([&] {
    if (++plays < 3) return tween.Restart();
    // Replaces the handle from inside the old tween's own callback. The new tween would take 10 s
    // but completes itself on its first update, so x is 5 within the second.
    tween = Slide(5, 10).OnUpdate([&] { tween.Complete(); }).OnComplete(Note("replaced"));
  });
  RunFor(1);
  EXPECT_EQ(plays, 3);
  EXPECT_EQ(X(), 5);

  Sequence stopped(node);
  stopped.AppendCallback([stopped] { stopped.Stop(); }).AppendCallback(Note("after stop"));
  // The node dies in the first callback, so neither the zero-length slide nor OnComplete may
  // follow in the same update.
  Sequence(node).AppendCallback([&] { node.Destroy(); }).Append(Slide(9, 0)).OnComplete(Note("after destroy"));
  Step(2);
  EXPECT_THAT(notes, ElementsAre("replaced"));
}

TEST_F(TweenTest, AThrowingTweenIsStoppedAndTheOthersGoOn) {
  tween::Value(node, 0.0f, 1.0f, 1, [](float) { throw std::runtime_error("broken"); });
  Slide(1, 0.1f);
  RunFor(0.5f);
  EXPECT_EQ(X(), 1);
  // One entry after half a second of frames shows that the tween was stopped at its first throw.
  EXPECT_EQ(log.TakeUncaught().size(), 1u);
}

TEST_F(TweenTest, ASequencePlaysItsPartsInOrderInEveryCycle) {
  // One cycle lasts 3 s: the slide and the joined scale start at 0, the pause runs from 1 to 2,
  // and the inner sequence from 2 to 3. Two cycles give 6.
  const Tween sequence = Sequence(node)
                             .AppendCallback(Note("first"))
                             .Append(Slide(10, 1))
                             .Join(tween::Scale(node, 3, 0.5f))
                             .AppendInterval(1)
                             .Append(Sequence(node).Append(Slide(20, 1)).AppendCallback(Note("inner")))
                             .InsertCallback(1.5f, Note("middle"))
                             .Loops(2);
  EXPECT_EQ(sequence.Duration(), 6);
  RunFor(2.5f);
  EXPECT_NEAR(X(), 15, 1e-3f);
  EXPECT_EQ(node.LocalScale(), Vec3(3));
  RunFor(1);
  // The second cycle, 0.5 s old, slides from 0 again and not from the 20 where the first ended.
  // Complete then still fires the callbacks that lie ahead.
  EXPECT_NEAR(X(), 5, 1e-3f);
  sequence.Complete();
  EXPECT_EQ(X(), 20);
  EXPECT_THAT(notes, ElementsAre("first", "middle", "inner", "first", "middle", "inner"));
}

TEST_F(TweenTest, AKeptSequencePlaysBackwardsAndAgain) {
  const Tween sequence =
      Sequence(node).Append(Slide(10, 1)).Append(Slide(30, 1)).KeepAfterComplete().OnComplete(Note("end"));
  sequence.GotoEnd();
  EXPECT_EQ(X(), 30);
  sequence.PlayBackwards();
  // Going back 1.5 s from the end at 2 s leads to 0.5 s, halfway through the first slide, so x is
  // 5.
  RunFor(1.5f);
  EXPECT_NEAR(X(), 5, 1e-3f);
  RunFor(1);
  EXPECT_EQ(X(), 0);
  sequence.Restart();
  RunFor(3);
  EXPECT_EQ(X(), 30);
  EXPECT_THAT(notes, ElementsAre("end", "end"));
}

TEST_F(TweenTest, OverlappingPunchesAndShakesComeBackToRest) {
  tween::PunchScale(node, 0.5f, 0.4f, 1);
  tween::ShakePosition(node, 5, 0.4f);
  RunFor(0.2f);
  EXPECT_NEAR(node.LocalScale().x, 1.5f, 1e-3f);
  Step(3);
  EXPECT_NE(node.LocalPosition(), Vec3(0));
  // The first punch and the shake still run, 0.25 s into 0.4 s. Taking the displaced values as
  // rest would leave the node off 1 and 0 at the end.
  tween::PunchScale(node, 0.5f, 0.4f);
  tween::PunchPosition(node, {1, 0, 0}, 0.4f);
  RunFor(1);
  EXPECT_EQ(node.LocalScale(), Vec3(1));
  EXPECT_EQ(node.LocalPosition(), Vec3(0));
}

TEST_F(TweenTest, JumpsPeakAboveTheHigherEndAndPathsKeepAnEvenPace) {
  tween::Jump(node, {50, -100, 0}, 200, 1, 1);
  RunFor(0.5f);
  // The height counts from the higher end, here the start at y = 0. From the target it would peak
  // at 100.
  EXPECT_NEAR(node.Position().y, 200, 1e-2f);
  RunFor(0.5f);
  EXPECT_EQ(node.Position(), Vec3(50, -100, 0));

  tween::Path(node, {{50, 200, 0}, {150, 200, 0}}, 1).Eased(Ease::Linear);
  RunFor(0.5f);
  // The path is 300 up and then 100 across, so half of its length of 400 ends at y = -100 + 200 =
  // 100, before the corner.
  EXPECT_NEAR(node.Position().y, 100, 1e-2f);
  RunFor(0.5f);
  EXPECT_EQ(node.Position(), Vec3(150, 200, 0));
}

}  // namespace
}  // namespace zv
