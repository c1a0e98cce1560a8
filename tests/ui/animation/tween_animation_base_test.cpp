/*
 * Stops game time under a looping animation that runs in real time, to show that its cycles go on
 * while the pauses between them wait.
 */
#include "engine/base/scope_exit.h"
#include "engine/base/time.h"
#include "support/engine_test.h"
#include "ui/animation/tween_cui_animation.h"

namespace zv {
namespace {

using TweenAnimationBaseTest = EngineTest;

TEST_F(TweenAnimationBaseTest, ThePauseBetweenCyclesFollowsGameTimeEvenForARealTimeAnimation) {
  const UIEffectData grow{.type = TRIGGEREFFECT::Scale, .ScaleTo = Vec3(2), .Duration = 0.25f};
  Node& node = Node::Create("node");
  auto& animation = node.Add<TweenCUIAnimation>(
      std::make_shared<UIAnimationData>(UIAnimationData{{grow}, true, LoopType::Restart, 3, 0.5f}), true);
  int starts = 0;
  int ends = 0;
  animation.OnStart.Connect([&starts] { ++starts; });
  animation.OnComplete.Connect([&ends] { ++ends; });

  // The time scale outlives the animation, so it is put back however the test ends.
  const ScopeExit restore([] { Time::SetScale(1); });
  Time::SetScale(0);
  animation.Play();
  RunFor(2);
  EXPECT_EQ(node.LocalScale().x, 2) << "the first cycle runs in real time";
  EXPECT_TRUE(animation.IsPlaying());
  EXPECT_EQ(ends, 0);

  Time::SetScale(1);
  // Pause 0.5, second cycle 0.25, pause 0.5: the third cycle begins at 1.25 and ends at 1.5,
  // between the checks at 1.2 and 1.7.
  RunFor(1.2f);
  EXPECT_EQ(ends, 0) << "the third cycle is still to come";
  RunFor(0.5f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(animation.IsPlaying());
}

}  // namespace
}  // namespace zv
