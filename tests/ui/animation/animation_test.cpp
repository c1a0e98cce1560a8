/*
 * Plays UI animations in simulated time and checks the values they leave on nodes at chosen
 * moments. The lower tests drive the two factories directly, the middle ones go through the tween
 * components and `AnimationService`, and the last ones cover the container, the sequencer and the
 * page transitions. Most share the fixture's `node`, whose x scale shows how far a `Grow` effect
 * has come, and its `notes`, which record the order of the start and end callbacks. Times are
 * picked to fall inside a delay, a pause or a cycle, so changing a duration means working out the
 * later checks again.
 */
#include <gmock/gmock.h>

#include "engine/assets/data_asset.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_mask.h"
#include "support/engine_test.h"
#include "ui/animation/animation_presets.h"
#include "ui/animation/animation_service.h"
#include "ui/animation/backend/sequence_animation_factory.h"
#include "ui/animation/backend/value_tween_animation_factory.h"
#include "ui/animation/punch_transition_animation_object.h"
#include "ui/animation/sheet_transition_animation_behaviour.h"
#include "ui/animation/tween_cui_animation.h"
#include "ui/animation/tween_world_animation.h"
#include "ui/animation/ui_animation_container.h"
#include "ui/animation/ui_animation_sequencer.h"
#include "ui/animation/ui_setting.h"
#include "ui/tabs/tab_sheet.h"

namespace zv {
namespace {

using testing::ElementsAre;

// Runs from scale 0 to 2, since the start is left at its default, so a linear play reads 1 at half
// its time.
UIEffectData Grow(float seconds, float delay = 0) {
  return {.type = TRIGGEREFFECT::Scale, .ScaleTo = Vec3(2), .Delay = delay, .Duration = seconds};
}

AnimationAsset Asset(UIAnimationData data) { return std::make_shared<UIAnimationData>(std::move(data)); }

class AnimationTest : public EngineTest {
 protected:
  float Scale() const { return node.LocalScale().x; }
  // The listener keeps its own copy of the text but points at the fixture, so it must not fire
  // after the test has ended.
  Action Note(const std::string& text) {
    return [this, text] { notes.push_back(text); };
  }
  // Connects the notes before the caller can play anything, so the first start is recorded too.
  template <class Animation>
  Animation& Watched(UIAnimationData data) {
    auto& animation = node.Add<Animation>(Asset(std::move(data)));
    animation.OnStart.Connect(Note("start"));
    animation.OnComplete.Connect(Note("end"));
    return animation;
  }

  Node& node = Node::Create("node");
  SequenceAnimationFactory sequences;
  ValueTweenAnimationFactory values;
  std::vector<std::string> notes;
};

TEST_F(AnimationTest, AssetsAndTheSettingAreReadFromJson) {
  const auto data = FromJson<UIAnimationData>(R"({"Effects": [
      {"type": "Scale", "FromCurrent": true, "ScaleTo": {"x": 1.25, "y": 1, "z": 1}, "Duration": 0.3},
      {"type": "Nothing", "Delay": 1, "Duration": 0.5, "Loop": true, "LoopCount": 3}]})");
  EXPECT_EQ(data.Effects[0].SummaryLabel(), "[Scale] cur→(1.3, 1)  0.3s");
  // Effects run side by side: the longer of 0.3 and 1 + 0.5 counts, not their sum of 1.8. The
  // three loops of the second effect add nothing.
  EXPECT_EQ(data.GetTotalDuration(), 1.5f);

  AddData<UISetting>(UISetting::kKey);
  EXPECT_TRUE(AssetStore::Get<UISetting>(UISetting::kKey));
  // A provider number outside the known ones falls back to the sequence factory.
  EXPECT_TRUE(std::dynamic_pointer_cast<SequenceAnimationFactory>(UISetting{UIAnimationProvider{7}}.GetFactory()));
}

TEST_F(AnimationTest, TheBackEndsKeepTheirDifferences) {
  for (const bool byValue : {false, true}) {
    SCOPED_TRACE(byValue);
    // The cast gives both branches of the conditional a common type; the two factories are
    // unrelated classes otherwise.
    const auto& factory = byValue ? static_cast<IUIAnimationFactory&>(values) : sequences;
    node.SetLocalScale(1).SetLocalRotation(0);
    UIEffectData effect = Grow(0.5f, 0.5f);
    effect.Loop = true;
    effect.LoopCount = 2;
    const AnimationPtr grow = factory.CreateScale(&node, effect, nullptr, false);
    const AnimationPtr turn = factory.CreateRotate(&node, {.RotateTo = {0, 0, 360}, .Duration = 1}, nullptr, false);
    // One cycle is 0.5 of delay and 0.5 of growth. The sequence counts both loops, 2 seconds, and
    // the value back end a single cycle, 1 second.
    EXPECT_EQ(grow->Duration(), byValue ? 1 : 2);

    grow->Play();
    turn->Play();
    RunFor(0.25f);
    // Still within the delay: the value back end has already put the start scale of 0 on the node,
    // while the sequence has not touched it. Likewise a turn to 360 degrees is a quarter done, at
    // 90, in the sequence but does not move in the value back end.
    EXPECT_EQ(Scale(), byValue ? 0 : 1);
    EXPECT_NEAR(node.LocalRotation(), byValue ? 0 : 90, 0.01f);
    RunFor(1.5f);
    // At 1.75 seconds the second cycle has spent its delay, from 1 to 1.5, and is halfway through
    // growing from 0 to 2.
    EXPECT_NEAR(Scale(), 1, 1e-3f) << "the delay is part of each cycle";

    grow->Stop();
    grow->Play();
    // A stopped sequence cannot be played again, so its callers need a new one; a stopped value
    // animation starts over.
    EXPECT_EQ(grow->IsPlaying(), byValue);
  }
}

TEST_F(AnimationTest, TheValueBackEndTakesTheVibratoAsSwingsASecond) {
  // Four swings over the whole two seconds, or four swings in each of them.
  const UIEffectData punch{.type = TRIGGEREFFECT::Punch,
                           .PunchPosition = true,
                           .PunchDirection = {10, 0},
                           .PunchVibrato = 4,
                           .PunchElasticity = 1,
                           .Duration = 2};
  for (const auto& [factory, turns] : {std::pair<const IUIAnimationFactory*, int>{&sequences, 3}, {&values, 7}}) {
    node.SetLocalPosition(Vec2(0));
    const AnimationPtr animation = factory->CreatePunch(&node, punch, nullptr, false);
    animation->Play();
    int seen = 0;
    float last = 0;
    // 150 frames are 2.5 seconds, enough to outlast the punch of 2.
    for (int frame = 0; frame < 150; ++frame) {
      RunFor(1 / 60.0f);
      const float x = node.LocalPosition().x;
      // Counts changes of side, one fewer than the swings: 4 swings give 3, and 8 give 7. Samples
      // of exactly 0 are left out of `last`, or a swing that passes through 0 on a frame would go
      // uncounted.
      if (x * last < 0) ++seen;
      if (x != 0) last = x;
    }
    EXPECT_EQ(seen, turns);
  }
}

TEST_F(AnimationTest, AReversePlayEndsOnTheValueThatTheLastForwardPlayFound) {
  auto& group = node.Add<CanvasGroup>();
  const AnimationPtr fade =
      values.CreateFade(&group, {.FromCurrent = true, .FadeTo = 1, .Duration = 0.2f}, nullptr, false);
  // Set after the animation was made: `FromCurrent` has to read the alpha when the play begins,
  // not when the factory builds it.
  group.SetAlpha(0.6f);
  Await(AnimationService::PlayAsync(fade.get()));
  EXPECT_EQ(group.Alpha(), 1);
  Await(AnimationService::PlayReverseAsync(fade.get()));
  EXPECT_EQ(group.Alpha(), 0.6f);
}

TEST_F(AnimationTest, AMoveStartsBeyondTheCanvasWhateverTheWindow) {
  node.Sized(300, 200).At(40, 0).Add<TweenCUIAnimation>(AnimationPresets::Slide(MOVEEFFECT::FromBelow)).Play();
  EXPECT_GE(Canvas::RootSize().y, Canvas::kReferenceSize.y - 1);
  // The start is half the canvas height plus the node's own height of 200 below its resting place.
  // It is taken from the live root size, as the canvas may be taller than the reference; x stays
  // at 40.
  EXPECT_EQ(node.AnchoredPosition(), Vec2(40, -(Canvas::RootSize().y / 2 + 200)));
  RunFor(1);
  EXPECT_EQ(node.AnchoredPosition(), Vec2(40, 0));
}

TEST_F(AnimationTest, QuicklyRepeatedPunchesDoNotAddUp) {
  auto& punch = node.Add<TweenCUIAnimation>(AnimationPresets::Punch());
  for (int i = 0; i < 5; ++i) {
    // Each play interrupts the one before it after three frames. Were the enlarged scale taken as
    // the new resting value, the node would end above 1.
    punch.Play();
    Step(3);
    EXPECT_GT(Scale(), 1.1f);
  }
  RunFor(1);
  EXPECT_EQ(Scale(), 1);
}

template <class Animation>
class TweenComponentTest : public AnimationTest {};
using Components = testing::Types<TweenCUIAnimation, TweenWorldAnimation>;
// Runs every test of the suite once for each component. Fixture members need `this->` in these
// tests, because their base class depends on the type parameter.
TYPED_TEST_SUITE(TweenComponentTest, Components);

TYPED_TEST(TweenComponentTest, LoopsToAndFroWithPausesAndCompletesOnce) {
  // Two cycles of 0.5 with a pause of 0.5 between them: up to 2 by 0.5, waiting until 1, back at 0
  // by 1.5. The checks fall at 0.75, in the pause, and at 1.75, after the end.
  auto& animation = this->template Watched<TypeParam>({{Grow(0.5f)}, true, LoopType::Yoyo, 2, 0.5f});
  animation.Play();
  this->RunFor(0.75f);
  EXPECT_EQ(this->Scale(), 2);
  EXPECT_TRUE(animation.IsPlaying());
  this->RunFor(1);
  EXPECT_EQ(this->Scale(), 0);
  EXPECT_THAT(this->notes, ElementsAre("start", "end"));

  animation.PlayReverse();
  // A reverse play is one pass of 0.5 seconds; with both cycles and the pause it would need 1.5
  // and miss this check.
  this->RunFor(0.6f);
  EXPECT_THAT(this->notes, ElementsAre("start", "end", "start", "end"));
}

TYPED_TEST(TweenComponentTest, DisablingDuringAPauseEndsThePlayUncompleted) {
  auto& animation = this->template Watched<TypeParam>({{Grow(0.5f)}, true, LoopType::Restart, 2, 0.5f});
  animation.Play();
  this->RunFor(0.75f);
  // No tween is running at 0.75, only the wait for the second cycle. If disabling left that wait
  // alive, the cycle would start after all and note an "end" within the next 2 seconds.
  this->node.SetActive(false).SetActive(true);
  this->RunFor(2);
  EXPECT_FALSE(animation.IsPlaying());
  EXPECT_THAT(this->notes, ElementsAre("start"));
}

TYPED_TEST(TweenComponentTest, TheLastEffectEndsThePlayAndAListenerMayRebuild) {
  // The shake comes last in the list and is over within 0.3 seconds, so it decides the end
  // although the growth would take 5. The listener then rebuilds the animation while its
  // completion is still being reported, which must neither start it again nor report a second end.
  auto& animation = this->template Watched<TypeParam>({{Grow(5), {.type = TRIGGEREFFECT::Shake, .Delay = 0.2f}}});
  animation.OnComplete.Connect([&] { animation.Rebuild(); });
  this->RunFor(0.1f);
  animation.Play();
  this->RunFor(0.3f);
  EXPECT_THAT(this->notes, ElementsAre("start", "end"));
  EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(AnimationTest, ACancelledWaitEndsCancelledAndLeavesTheAnimationRunning) {
  auto& animation = Watched<TweenCUIAnimation>({{Grow(1)}});
  CancelSource source;
  const CancelToken token = source.Token();
  const Task<> play = AnimationService::PlayAsync(&animation, token);
  RunFor(0.5f);
  source.Cancel();
  EXPECT_THROW(Await(play, 0.1f), Cancelled);
  RunFor(1);
  // The token is already cancelled, so the task fails at once, without a frame, and no second play
  // starts: the notes stay at one start and one end.
  EXPECT_THROW(AnimationService::PlayAsync(&animation, token).Result(), Cancelled);
  EXPECT_THAT(notes, ElementsAre("start", "end"));

  // A component without an asset has nothing to wait for.
  EXPECT_TRUE(AnimationService::PlayAsync(&node.Add<TweenCUIAnimation>()).IsDone());
  const Task<> orphan = AnimationService::PlayAsync(&animation);
  // Destroying the node takes the animation with it, so the wait has to end as cancelled instead
  // of hanging. `node` and `animation` must not be used below this.
  node.Destroy();
  EXPECT_THROW(Await(orphan, 0.1f), Cancelled);
}

TEST_F(AnimationTest, RestorePutsBackOnlyWhatTheAnimationChanged) {
  auto& sprite = node.At(3, 4).AddChild("sprite").Add<SpriteRenderer>();
  sprite.SetAlpha(0.8f);
  auto& animation =
      Watched<TweenWorldAnimation>({{{.MoveType = MOVEEFFECT::FromLeft, .Offset = {2, 0, 1}, .Duration = 1},
                                     {.type = TRIGGEREFFECT::Fade, .FromCurrent = true, .Duration = 1}}});
  // A world animation has no canvas edge to come from: it logs the move type once and goes by
  // `Offset`, from x 3 to 5, which gives 4 at half time.
  EXPECT_EQ(log.Count("MoveType 'FromLeft'"), 1);
  animation.Play();
  RunFor(0.5f);
  EXPECT_NEAR(node.LocalPosition().x, 4, 1e-3f);
  EXPECT_NEAR(sprite.Alpha(), 0.4f, 1e-3f);

  sprite.SetColor(kBlack);
  node.SetLocalScale(3);
  // Position and alpha were animated and go back to what they were before the play. The black
  // colour and the scale of 3 were set from outside and stay. The second that follows shows that
  // the play has stopped as well.
  AnimationService::Restore(&animation);
  RunFor(1);
  EXPECT_EQ(node.LocalPosition(), Vec3(3, 4, 0));
  EXPECT_EQ(sprite.GetColor(), kBlack.WithAlpha(0.8f));
  EXPECT_EQ(Scale(), 3);
  EXPECT_FALSE(animation.Snapshot.HasValue());
}

TEST_F(AnimationTest, AContainerPlaysByKeyAndDropsTheCallbacksOfAnEarlierPlay) {
  const UIEffectData fadeWithoutGroup{.type = TRIGGEREFFECT::Fade, .Duration = 9};
  auto& container = node.Add<UIAnimationContainer>(
      std::vector<UIAnimationContainer::AnimationEntry>{{"grow", Asset({{Grow(0.5f), fadeWithoutGroup}, true})}});
  // An unknown key still calls both callbacks at once, so a caller that waits for the end is not
  // left waiting.
  container.Play("unknown", Note("no start"), Note("no end"));
  container.Play("grow", {}, Note("first"));
  RunFor(0.25f);
  // Replaces the play begun 0.25 seconds earlier, whose "first" must never arrive. The node has no
  // `CanvasGroup`, so the fade of 9 seconds does not hold back the end either.
  container.Play("grow", Note("start"), Note("second"));
  RunFor(2);
  EXPECT_THAT(notes, ElementsAre("no start", "no end", "start", "second"));
}

TEST_F(AnimationTest, ASequencerPlaysStepByStepAndRollsBack) {
  auto& first = Watched<TweenCUIAnimation>({{Grow(0.5f)}});
  auto& second = node.Add<TweenCUIAnimation>(Asset({{Grow(0.25f)}, true, LoopType::Restart, 2}));
  auto& sequencer = node.Add<UIAnimationSequencer>(
      std::vector<UIAnimationSequencer::Track>{{"Show", {{0, {first}}, {}, {0.5f, {second}}}}});
  // 0.5 for the first step, nothing for the empty one, then a delay of 0.5 and two cycles of 0.25.
  EXPECT_EQ(sequencer.GetDuration("Show"), 1.5f);

  sequencer.Play("Show", Note("replaced"));
  // Takes over from the play just begun: `first` notes two starts but one end, and "replaced" is
  // never noted. `second` runs from 1 to 1.5, hence the checks at 0.9 and 1.4.
  const Task<> play = sequencer.PlayAsync("Show");
  RunFor(0.9f);
  EXPECT_FALSE(second.IsPlaying());
  RunFor(0.5f);
  EXPECT_TRUE(second.IsPlaying());
  Await(play, 0.2f);
  EXPECT_THAT(notes, ElementsAre("start", "start", "end"));

  node.SetLocalScale(7);
  const Task<> restored = sequencer.PlayAsync("Show");
  RunFor(1.2f);
  // At 1.2 the second step is running. The scale returns to 7, as it was before the whole
  // sequence, not to what the first step had left for the second.
  sequencer.Restore("Show");
  EXPECT_THROW(Await(restored, 0.1f), Cancelled);
  EXPECT_EQ(Scale(), 7);
}

TEST_F(AnimationTest, SheetsSlideBySideOfTheirTabs) {
  Node& higher = Node::Create("higher").Sized(1000, 500);
  higher.Add<TabSheet>().tabIndex = 2;
  node.Sized(1000, 500).Add<TabSheet>().tabIndex = 1;
  SheetTransitionAnimationBehaviour enter(true), leave(false);
  // Each side is given its partner to compare tab indexes: the higher tab enters from the right,
  // and the lower one leaves to the left, by the sheet width of 1000.
  enter.Setup(higher, &node);
  leave.Setup(node, &higher);
  enter.SetTime(0);
  leave.SetTime(leave.Duration());
  EXPECT_EQ(higher.AnchoredPosition(), Vec2(1000, 0));
  EXPECT_EQ(node.AnchoredPosition(), Vec2(-1000, 0));
}

// A dialog overshoots; a page that fills the screen grows to its size and no further. Either is clipped to its own
// window while it grows, and no longer once it has.
TEST_F(AnimationTest, ThePunchTransitionWaitsOvershootsADialogOnlyAndClipsWhileItGrows) {
  {
    // The inner scope ends this transition before another is set up on the same node.
    PunchTransitionAnimationObject page;
    page.delay = 0.1f;
    page.Setup(node, nullptr);
    EXPECT_NE(node.Get<ClipMask>(), nullptr);
    // After the delay of 0.1 the growth takes 0.3 seconds. At 0.25 it is half done, and a cubic
    // ease-out gives 1 - 0.5^3 = 0.875.
    for (const auto& [time, scale] : {std::pair{0.05f, 0.0f}, {0.25f, 0.875f}, {0.4f, 1.0f}}) {
      page.SetTime(time);
      EXPECT_NEAR(Scale(), scale, 1e-3f) << time;
    }
  }
  RunFor(0.1f);
  EXPECT_EQ(node.Get<ClipMask>(), nullptr);

  // With this child the same node is treated as a dialog, and the halfway scale becomes 1 -
  // 2.70158 * 0.125 + 1.70158 * 0.25 = 1.0877, past its final size.
  node.AddChild("dialog");
  PunchTransitionAnimationObject punch;
  punch.delay = 0.1f;
  punch.Setup(node, nullptr);
  for (const auto& [time, scale] : {std::pair{0.05f, 0.0f}, {0.25f, 1.0877f}, {0.4f, 1.0f}}) {
    punch.SetTime(time);
    EXPECT_NEAR(Scale(), scale, 1e-3f) << time;
  }
}

}  // namespace
}  // namespace zv
