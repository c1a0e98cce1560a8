/*
 * Tests the cover that closes and opens between scenes, and the loading screen with its bar. Both
 * hand out tasks, so the tests keep a task, step frames by hand and look at when it completes,
 * above all when a newer request overtakes an older one. The exact frame counts depend on the
 * default durations and on the longest step that a frame may count for, so changing either changes
 * the expected numbers.
 */
#include "core/scene/sorting_layers.h"
#include "engine/audio/sound_manager.h"
#include "engine/render/cover_material.h"
#include "support/engine_test.h"
#include "ui/kit/progress_bar.h"
#include "ui/overlay/background_reveal_controller.h"
#include "ui/overlay/loading_screen.h"
#include "ui/overlay/transition_ui.h"

namespace zv {
namespace {

using Sounds = std::vector<std::string>;

class OverlayTest : public EngineTest {
 protected:
  OverlayTest() { SortingLayers::Define(); }

  static TransitionUI& Cover() { return TransitionUI::Instance(); }
  // The controller sits on the same node as the cover and holds the state that is drawn, which
  // lets tests compare the task with what shows.
  static BackgroundRevealController& Reveal() { return *Cover().GetNode().Get<BackgroundRevealController>(); }
};

TEST_F(OverlayTest, AnInstantCoverIsSilentAndItsRevealIsNot) {
  Cover().CoverAsync(true).Forget();
  EXPECT_TRUE(Reveal().IsVisible());
  // Covering what is already covered completes at once and plays nothing.
  EXPECT_TRUE(Cover().CoverAsync().IsDone());
  EXPECT_EQ(SoundManager::TakePlayedEffects(), Sounds{});

  const Task<> reveal = Cover().RevealAsync();
  EXPECT_TRUE(Cover().IsTransitioning());
  Await(reveal);
  EXPECT_EQ(SoundManager::TakePlayedEffects(), Sounds{"ui_scene_whoosh_out"});
  EXPECT_FALSE(Reveal().IsVisible());
  EXPECT_FALSE(Cover().IsTransitioning());
}

TEST_F(OverlayTest, ANewCoverTakesOverFromARevealAtAnyPoint) {
  // One frame is just after the reveal has begun, 20 are well into it.
  for (const int framesIntoReveal : {1, 20}) {
    Await(Cover().CoverAsync());
    const Task<> reveal = Cover().RevealAsync();
    Step(framesIntoReveal);
    Await(Cover().CoverAsync());
    // The overtaken task completes too, so whoever awaits it does not hang.
    EXPECT_TRUE(reveal.IsDone());
    EXPECT_TRUE(Reveal().IsVisible());
    EXPECT_EQ(Reveal().GetMaterial().revealProgress, CoverMaterial::kCovered);
    EXPECT_TRUE(Cover().IsTransitioning());
  }
}

TEST_F(OverlayTest, SlowFramesStretchTheCoverAndAPauseDoesNotStopIt) {
  // A time scale of 0 is a paused game, so the cover has to run on unscaled time.
  Time::SetScale(0);
  const Task<> cover = Cover().CoverAsync();
  int frames = 0;
  // These frames are longer than MaxStep and are cut down to it: the next test needs the same 24
  // frames with steps of exactly MaxStep. The limit of 100 ends the loop should the cover never
  // finish.
  for (; !cover.IsDone() && frames < 100; ++frames) engine.Step(1.0f / 20);
  EXPECT_EQ(frames, 24);
}

TEST_F(OverlayTest, TheCoverAndItsPatternFollowTheirSettings) {
  constexpr float kStep = BackgroundRevealController::MaxStep;
  const auto offset = [] { return Reveal().GetMaterial().decorScrollOffset; };
  const auto coverFrames = [this] {
    const Task<> cover = Cover().CoverAsync();
    int frames = 0;
    for (; !cover.IsDone() && frames < 100; ++frames) engine.Step(kStep);
    return frames;
  };

  // By default the pattern has slowed to rest when the cover has closed, and holds still for a while.
  EXPECT_EQ(coverFrames(), 24);
  engine.Step(kStep);
  const Vec2 resting = offset();
  for (int frame = 0; frame < 5; ++frame) engine.Step(kStep);
  EXPECT_EQ(offset(), resting);
  // Without this reveal the next measurement would start from a closed cover and count 0 frames.
  Await(Cover().RevealAsync());

  Reveal().duration = 0.4f;
  EXPECT_EQ(coverFrames(), 12);
  Await(Cover().RevealAsync());

  // With no time for any phase the cover closes at once and the pattern drifts at its idle speed.
  Reveal().duration = Reveal().slowHold = Reveal().lerpToIdle = -1;
  EXPECT_EQ(coverFrames(), 0);
  const Vec2 before = offset();
  engine.Step(kStep);
  // The offset wraps round at 1, so a pattern that moved to 1.02 is expected at 0.02.
  const Vec2 moved = before + Reveal().GetMaterial().decorScrollSpeed * kStep;
  EXPECT_NEAR(offset().x, Repeat(moved.x, 1), 1e-4f);
  EXPECT_NEAR(offset().y, Repeat(moved.y, 1), 1e-4f);
}

TEST_F(OverlayTest, TheLastRequestToTheLoadingScreenWins) {
  LoadingScreen& screen = Node::Create("first").Add<LoadingScreen>();
  const Ref<Node> second = Node::Create("second");
  second->Add<LoadingScreen>();
  // A second loading screen removes its own node, and the first stays the one in use.
  EXPECT_FALSE(second);
  EXPECT_TRUE(screen.ShowAsync().IsDone());

  const Task<> hide = screen.HideAsync();
  Step(5);
  Await(screen.ShowAsync());
  EXPECT_TRUE(hide.IsDone());
  EXPECT_TRUE(screen.GetNode().Find("loading_screen")->IsActiveSelf());

  // A second hide half-way fades from where the screen is, for a whole fade of its own, and the first ends with it.
  const Task<> firstHide = screen.HideAsync();
  RunFor(screen.fadeDuration / 2);
  const Task<> secondHide = screen.HideAsync();
  // By now 1.3 fades have passed since the first hide, but just 0.8 since the second, which
  // therefore still has a fifth to go.
  RunFor(screen.fadeDuration * 0.8f);
  EXPECT_FALSE(firstHide.IsDone());
  EXPECT_TRUE(screen.IsShowing());
  Await(secondHide, 0.35f);
  EXPECT_TRUE(firstHide.IsDone());
  EXPECT_FALSE(screen.GetNode().Find("loading_screen")->IsActiveSelf());
  // Hiding a screen that is already hidden has nothing to wait for.
  EXPECT_TRUE(screen.HideAsync().IsDone());
}

TEST_F(OverlayTest, TheLoadingBarShowsEachValueAtOnceClampedAndMayGoBack) {
  LoadingScreen& screen = Node::Create("loading").Add<LoadingScreen>();
  const auto* bar = screen.GetNode().GetInChildren<kit::Progress>(true);
  ASSERT_NE(bar, nullptr);
  // The order matters: 0.4 after a full bar is the step back.
  for (const auto& [value, shown] : {std::pair{1.7f, 1.0f}, {0.4f, 0.4f}, {-0.2f, 0.0f}}) {
    screen.SetProgress(value);
    EXPECT_FLOAT_EQ(bar->Value(), shown) << value;
    EXPECT_FLOAT_EQ(screen.Progress(), shown) << value;
  }
}

}  // namespace
}  // namespace zv
