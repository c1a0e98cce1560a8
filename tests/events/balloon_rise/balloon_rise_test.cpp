// With ZIZOVAZA_GALLERY=/tmp/balloon.png the gallery also writes a screenshot of every view, next to that name.

#include <cstdlib>
#include <filesystem>

#include "core/log/log_helper.h"
#include "drive/screen_query.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/engine.h"
#include "events/balloon_rise/balloon_rise_data_repository.h"
#include "events/balloon_rise/balloon_rise_service.h"
#include "events/balloon_rise/modal_balloon_rise_main.h"
#include "events/streak_event_test.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using enum EndGameStatus;

/// The nodes are at 2, 5, 6 and 8, and their chests hold 1, 10, 100 and 1000 coins.
class BalloonRiseTest : public StreakEventTest {
 protected:
  void SetUp() override {
    StreakEventTest::SetUp();
    // Each winRequire counts from the milestone before, so the nodes are running sums: 2, 2 + 3 =
    // 5, 5 + 1 = 6 and 6 + 2 = 8.
    Start("balloon_rise_remote_config", R"({"commonConfigData": {"levelUnlock": 1}, "milestoneConfigs": [
        {"winRequire": 2, "reward": [{"resourceValue": 1}]}, {"winRequire": 3, "reward": [{"resourceValue": 10}]},
        {"winRequire": 1, "reward": [{"resourceValue": 100}]}, {"winRequire": 2, "reward": [{"resourceValue": 1000}]}]})");
  }

  static BalloonRiseService& Event() { return PlayerService::BalloonRiseService(); }
  static void Win(int levels) {
    for (int i = 0; i < levels; ++i) EndLevel(Event(), WIN);
  }
  // Enters the event by touch, from the banner through the intro to the main screen, and closes
  // that to end up in the lobby.
  void Join() {
    Drive("until modal_balloon_rise_banner\n wait 0.5\n tap modal_balloon_rise_banner/action");
    Dismiss("modal_balloon_rise_intro");
    Tap("modal_balloon_rise_main/close");
  }
};

TEST_F(BalloonRiseTest, ClimbsWithWinsAndFallsToItsLastMilestoneOnlyAfterAMove) {
  Win(1);
  EXPECT_EQ(Event().CurrentValue(), 0) << "not entered yet";
  Event().EnterEvent();
  Win(4);
  // Leaving with false as the last argument costs neither the value of 4 nor the streak, unlike
  // the LOSE below.
  EndLevel(Event(), OUT_GAME, false);
  EXPECT_EQ(Event().CurrentValue(), 4);
  EXPECT_TRUE(Event().IsInWinStreak());

  EndLevel(Event(), LOSE);
  // The last node at or below 4 is the one at 2, so the fall stops there and not at 0.
  EXPECT_EQ(Event().CurrentValue(), 2);
  EXPECT_FALSE(Event().IsInWinStreak());
  EXPECT_EQ(PlayerDataContext::BalloonRiseData().PlayerData().ValueTouchCounts, (std::vector{2, 1, 1}));

  // Six wins lead from 2 to the top at 8; the other four have no effect on the value.
  Win(10);
  EXPECT_EQ(Event().CurrentValue(), 8);
  // Time moves on before the reports are counted, so that a second end report, for the time
  // running out, would show up.
  SkipHours(71);
  // Four wins up to 4, one fall, then six wins from 2 to 8. The wins at the top report nothing.
  EXPECT_EQ(Reported("ruzizaziva_milestone_update").size(), 4 + 1 + 6);
  EXPECT_EQ(Reported("ruzizaziva_event_end").size(), 1) << "completing is the season's one end";
}

TEST_F(BalloonRiseTest, AHardWinStepsThroughAMilestone) {
  Event().EnterEvent();
  Win(1);
  PlayerService::CampaignService().SetLevel(15);
  // With the balloon at 1, the win at level 15 is worth two steps: the first completes milestone
  // 1, the second counts towards milestone 2. CurrentWinStreak is therefore the progress since the
  // last milestone, not the number of wins.
  Win(1);
  EXPECT_EQ(Event().MilestoneReached(), 1);
  EXPECT_EQ(Event().CurrentWinStreak(), 1);
}

TEST_F(BalloonRiseTest, TheCheatClimbsWithoutAnalyticsAndLogsOnlyItsTotal) {
  const LogCapture log;
  LogHelper::ShowLog = true;
  EXPECT_FALSE(Event().CheatAddToken(3)) << "not entered yet";
  Event().EnterEvent();
  EXPECT_FALSE(Event().CheatAddToken(0));
  // Six tokens are 2 + 3 + 1, which lands exactly on milestone 3 with nothing left over, hence the
  // win streak of 0 in the log line.
  EXPECT_TRUE(Event().CheatAddToken(6));
  EXPECT_EQ(Event().MilestoneReached(), 3);
  EXPECT_EQ(log.Count("[Event Balloon Rise]: Cheat add 6 token -> milestone 3, win streak 0"), 1);
  EXPECT_EQ(log.Count("Reached milestone"), 0);
  EXPECT_TRUE(Reported("ruzizaziva_milestone_update").empty());
  // Only two steps are left from 6 to 8. The surplus is dropped and the call still succeeds; it
  // fails once the balloon is already at the top.
  EXPECT_TRUE(Event().CheatAddToken(9));
  EXPECT_TRUE(Event().IsAtMaxMilestone());
  EXPECT_FALSE(Event().CheatAddToken(1)) << "at the top";
}

TEST_F(BalloonRiseTest, ChestsOpenInAnyOrderAndTheRestAreGrantedOnceInTheNextSeason) {
  Join();
  const int coins = CoinsHeld();
  // Six wins reach the nodes at 2, 5 and 6, so the fourth chest at 8 stays shut until the two wins
  // below.
  Win(6);
  EXPECT_FALSE(Event().TryClaimReward(4)) << "not reached";
  Win(2);
  EXPECT_TRUE(Event().TryClaimReward(3));
  EXPECT_TRUE(Event().TryClaimReward(1));
  EXPECT_FALSE(Event().TryClaimReward(3));
  // Chests 3 and 1 hold 100 and 1 coins; the repeated claim of chest 3 adds nothing.
  EXPECT_EQ(CoinsHeld(), coins + 101);

  SkipHours(7 * 24);
  EXPECT_EQ(Event().GetLobbyState(), BalloonRiseLobbyState::notStart);
  // Chests 2 and 4, with 10 and 1000 coins, were reached but not opened.
  EXPECT_EQ(Event().TotalPendingRewardCount(), 2);
  ReenterLobby();
  Drive("until modal_show_rewards");
  // Together the four chests pay 1 + 10 + 100 + 1000 = 1111 over the whole test, so the two opened
  // by hand are not paid again.
  EXPECT_EQ(CoinsHeld(), coins + 1111);
  EXPECT_FALSE(Event().TryClaimRewardLastEvent());
}

TEST_F(BalloonRiseTest, TheButtonAndTheTrackReplayProgressAndChestsOpenByTouch) {
  EXPECT_FALSE(Shown("modal_balloon_rise_banner/close")) << "the first invitation cannot be declined";
  Join();
  const int coins = CoinsHeld();
  // Three wins pass the node at 2 and stop short of the one at 5, so just the first chest can be
  // claimed.
  Win(3);
  ReenterLobby();
  Drive("until balloon_rise/caption\n wait 1\n expect balloon_rise/caption/label Claim\n tap balloon_rise");
  // The blocker covers the screen while the balloon climbs, so the chest must not be tapped before
  // it is gone.
  Drive("until milestone_1/claim\n gone modal_balloon_rise_main/blocker");
  EXPECT_FALSE(Event().HasPendingDisplay());
  EXPECT_FALSE(Event().HasPendingLobbyDisplay());

  Tap("milestone_1/chest");
  Dismiss("modal_show_rewards");
  EXPECT_TRUE(Shown("milestone_1/claimed"));
  // Once claimed, a chest no longer pays: a tap opens the preview of its contents and the next tap
  // closes it.
  Tap("milestone_1/chest");
  EXPECT_TRUE(Shown("modal_balloon_rise_main/preview"));
  Tap("milestone_1/chest");
  EXPECT_FALSE(Shown("modal_balloon_rise_main/preview"));
  EXPECT_EQ(CoinsHeld(), coins + 1);
}

TEST_F(BalloonRiseTest, AChestReachedSinceTheLastVisitShowsReachedBeforeTheBalloonClimbsToIt) {
  Join();
  Win(3);
  // Opened directly and looked at before time runs on, so that the climb has not yet been played.
  Open<ModalType::modal_balloon_rise_main>();
  EXPECT_TRUE(Event().HasPendingDisplay()) << "the climb is still to come";
  EXPECT_TRUE(Shown("milestone_1/claim"));
  EXPECT_FALSE(Shown("milestone_2/claim"));
}

TEST_F(BalloonRiseTest, TheTopChestsPreviewIsDrawnOverTheHeader) {
  Join();
  // The top chest starts out of view, so the track is scrolled to it once the blocker has gone.
  Drive("tap balloon_rise\n gone modal_balloon_rise_main/blocker\n scroll milestone_4/chest\n tap milestone_4/chest");
  ASSERT_TRUE(Shown("modal_balloon_rise_main/preview"));

  // Gives the place in the draw list of the last item whose node path contains the text, or -1 if
  // there is none. Later items are painted over earlier ones, so a greater index means nearer the
  // front.
  const auto lastDrawn = [](std::string_view path) {
    DrawList list;
    const std::vector<DrawItem>& items = list.Collect(Engine::Get().Root());
    std::ptrdiff_t last = -1;
    for (std::ptrdiff_t index = 0; index < std::ssize(items); ++index) {
      if (items[index].drawable->GetNode().Path().contains(path)) last = index;
    }
    return last;
  };
  const std::ptrdiff_t header = lastDrawn("modal_balloon_rise_main/safe_area/header/");
  // Without this check a header that was not found, at -1, would let the comparison below pass for
  // a preview drawn anywhere.
  ASSERT_GE(header, 0);
  EXPECT_GT(lastDrawn("modal_balloon_rise_main/preview/"), header);
}

TEST_F(BalloonRiseTest, ABarHasAMarkBetweenEachTwoOfItsSteps) {
  Join();
  Drive("tap balloon_rise\n gone modal_balloon_rise_main/blocker");
  // A milestone of n steps has n - 1 marks: two for the three steps of milestone 2, none for the
  // single step of milestone 3.
  EXPECT_EQ(FindActive("milestone_2/bar/steps/step").size(), 2u);
  EXPECT_EQ(FindActive("milestone_3/bar/steps/step").size(), 0u);
}

/// However long a milestone, its steps are marked.
class BalloonRiseLongMilestoneTest : public StreakEventTest {
 protected:
  void SetUp() override {
    StreakEventTest::SetUp();
    Start("balloon_rise_remote_config", R"({"commonConfigData": {"levelUnlock": 1}, "milestoneConfigs": [
        {"winRequire": 80, "reward": [{"resourceValue": 1}]}, {"winRequire": 2, "reward": [{"resourceValue": 10}]}]})");
  }
};

TEST_F(BalloonRiseLongMilestoneTest, MarksEveryStep) {
  PlayerService::BalloonRiseService().EnterEvent();
  Open<ModalType::modal_balloon_rise_main>();
  Drive("gone modal_balloon_rise_main/blocker");
  // Eighty steps leave 79 gaps between them, so the marks are not capped or thinned out on a long
  // bar.
  EXPECT_EQ(FindActive("milestone_1/bar/steps/step").size(), 79u);
}

TEST_F(BalloonRiseTest, TheEndClosesTheScreenUnderItsIntroAndTheButtonPaysWhatIsLeft) {
  Join();
  const int coins = CoinsHeld();
  // Five wins reach the nodes at 2 and 5, whose chests hold the 1 + 10 coins paid at the end.
  Win(5);
  Drive("tap balloon_rise\n wait 5\n tap modal_balloon_rise_main/info\n until modal_balloon_rise_intro");
  SkipHours(71);
  // Both the intro and the main screen beneath it have to go, not just the topmost modal.
  EXPECT_EQ(ModalCount(), 0);

  Tap("balloon_rise");
  EXPECT_EQ(CoinsHeld(), coins + 11);
  EXPECT_FALSE(Shown("balloon_rise"));
}

class BalloonRiseGallery : public BalloonRiseTest, public testing::WithParamInterface<Vec2> {
 protected:
  void SetUp() override {
    // The size has to be in the options before the base SetUp, so that the game starts with it.
    options.game.width = static_cast<int>(GetParam().x);
    options.game.height = static_cast<int>(GetParam().y);
    BalloonRiseTest::SetUp();
  }
  // Checks that the texts of the top modal lie within the camera's view and, if the variable is
  // set, saves a screenshot under the view's name. With no modal open only the screenshot is left.
  void Look(const std::string& name) {
    const Rect screen = Camera::Main().View();
    if (const Modal* modal = UIService::GetTopModal()) {
      for (const Text* text : modal->GetNode().GetAllInChildren<Text>()) {
        // The track scrolls: its far milestones are meant to be off the screen.
        if (text->GetNode().Path().find("/scroll/content/") != std::string::npos) continue;
        const Rect ink = text->GetNode().WorldTransform().Bounds(text->TextBounds());
        // The union grows as soon as a text sticks out on one side, so it equals the screen only
        // while the text is inside.
        EXPECT_EQ(screen.Union(ink), screen) << name << ": " << text->GetNode().Path();
      }
    }
    if (const char* target = std::getenv("ZIZOVAZA_GALLERY")) {
      // replace_extension drops the .png and adds the new ending after a dot, so views and sizes
      // get names of their own beside the given path.
      Shot(std::filesystem::path(target).replace_extension(
          fmt::format("{}x{}.{}.png", GetParam().x, GetParam().y, name)));
    }
  }
};

TEST_P(BalloonRiseGallery, EveryTextStaysOnTheScreen) {
  Drive("until modal_balloon_rise_banner\n wait 1");
  Look("banner");
  Drive("tap modal_balloon_rise_banner/action\n until modal_balloon_rise_intro\n wait 3");
  Look("intro");
  Dismiss("modal_balloon_rise_intro");
  Tap("modal_balloon_rise_main/close");

  // Three wins leave the first chest reached and unclaimed, so the main screen is checked with its
  // claim label showing.
  Win(3);
  ReenterLobby();
  Drive(
      "until balloon_rise/caption\n wait 1\n tap balloon_rise\n until milestone_1/claim\n gone "
      "modal_balloon_rise_main/blocker");
  Look("main");
}

// One narrow 9:16 screen and one wider 3:4 screen of the same height.
INSTANTIATE_TEST_SUITE_P(Shapes, BalloonRiseGallery, testing::Values(Vec2(540, 960), Vec2(720, 960)));

}  // namespace
}  // namespace zv
