/*
 * Checks how wins become points, how points climb the reward ladder and what happens when the
 * event's window closes. A win sets points aside, and the lobby counts them, raises the streak and
 * hands out the rewards reached. Join starts the event with a small ladder and leaves a quiet
 * lobby. After that, EndLevel exercises the service alone, while CountInLobby and FinishCounting
 * bracket the lobby's count so that a test can act in between.
 */
#include "engine/assets/content_path.h"
#include "engine/serial/json.h"
#include "events/streak_event_test.h"
#include "remoteconfig/default_remote_config_data.h"
#include "seasonal/win_streak/win_streak_data_repository.h"
#include "seasonal/win_streak/win_streak_service.h"

namespace zv {
namespace {

using enum EndGameStatus;

// Each requirement counts from the milestone before it, so the rewards come at 10, 30 and 70
// points in total. Their coins are 1, 10 and 100.
constexpr std::string_view kLadder = R"([{"pointRequire": 10, "reward": [{"resourceValue": 1}]},
    {"pointRequire": 20, "reward": [{"resourceType": 5, "resourceId": 1, "resourceValue": 1}, {"resourceValue": 10}]},
    {"pointRequire": 40, "reward": [{"resourceValue": 100}]}])";
constexpr std::string_view kPoints =
    R"([{"consecutiveWin": 1, "point": 1}, {"consecutiveWin": 2, "point": 2}, {"consecutiveWin": 3, "point": 5}])";

class WinStreakTest : public StreakEventTest {
 protected:
  static WinStreakService& Streak() { return PlayerService::WinStreakService(); }

  void Join(std::string_view ladder = kLadder, std::string_view points = kPoints) {
    Start("win_streak_remote_config",
          fmt::format(R"({{"commonConfigData": {{"levelUnlock": 1}}, "rewardConfigs": {}, "pointConfigs": {}}})",
                      ladder, points));
    Drive("until modal_win_streak_banner\n wait 0.5\n tap modal_win_streak_banner/action");
    Dismiss("modal_win_streak_intro");
    Tap("modal_win_streak/close");
  }
  // Returns as soon as the count has begun, because a rewards modal may open during it and has to
  // be dismissed before FinishCounting can succeed.
  void CountInLobby(int points) {
    Streak().CheatAddPoint(points);
    ReenterLobby();
    Drive("until win_streak_points/block_raycast");
  }
  void FinishCounting() { Drive("gone win_streak_points/block_raycast 10"); }
};

TEST(WinStreakConfigTest, ThePackagedLadderPaysAndItsStreakCanGrowInTheLobby) {
  const auto config =
      FromJson<WinStreakConfigData>(RequireFile(ContentPath("config/WinStreak.Data.WinStreakConfigData.json")));
  ASSERT_EQ(config.pointConfigs.size(), 5u);
  for (int step = 1; step <= 5; ++step) {
    EXPECT_EQ(config.pointConfigs[step - 1].consecutiveWin, step);
    EXPECT_GT(config.pointConfigs[step - 1].point, 0) << "step " << step;
  }
  ASSERT_FALSE(config.rewardConfigs.empty());
  for (const WinStreakRewardConfigCsv& row : config.rewardConfigs) {
    EXPECT_GT(row.pointRequire, 0);
    ASSERT_FALSE(row.reward.empty()) << "a milestone of " << row.pointRequire << " points";
    for (const ResourceItemCsv& item : row.reward) EXPECT_GT(item.resourceValue, 0);
  }

  // The streak only grows when the lobby shows the points, so it must come back to the lobby after every win.
  const GameplayRemoteConfig lobby =
      FromJson<DefaultRemoteConfigData>(RequireFile(ContentPath("config/DefaultRemoteConfigData.json")))
          .gameplayRemoteConfig;
  EXPECT_EQ(lobby.homeScreenFrequency, 1);
  EXPECT_GE(config.LevelUnlock(), lobby.homeScreenUnlockLevel);
}

TEST_F(WinStreakTest, TheStreakGrowsInTheLobbyAndBreaksOnlyAfterAMove) {
  Join();
  // The wins pay 1, 2 and 5, and the fourth pays the last row's 5 again. The total already
  // includes points still waiting to be added; converting them is what moves the streak to its
  // next step.
  for (const int total : {1, 3, 8, 13}) {
    EndLevel(Streak(), WIN);
    EXPECT_EQ(Streak().GetTotalPoint(), total);
    Streak().ConvertPointToAdd();
  }
  // The last argument says that no move was made, so leaving the level this way keeps the streak.
  EndLevel(Streak(), RETRY, false);
  EXPECT_TRUE(Streak().IsInWinStreak());

  EndLevel(Streak(), LOSE);
  EXPECT_FALSE(Streak().IsInWinStreak());
  // Four wins were counted, yet the streak stands at 3, the last step of the points table.
  EXPECT_EQ(Streak().PreviousWinStreak(), 3);
  // Nothing converts the points between these two wins, so they pay 1 + 1 on top of 13. With a
  // visit to the lobby the second would have paid 2.
  EndLevel(Streak(), WIN);
  EndLevel(Streak(), WIN);
  EXPECT_EQ(Streak().GetTotalPoint(), 15) << "without the lobby between them, both pay the first step";
}

TEST_F(WinStreakTest, TheLobbyHandsOutEachRewardThatThePointsReach) {
  Join();
  const int coins = CoinsHeld();
  CountInLobby(4);
  FinishCounting();
  EXPECT_EQ(TextOf("win_streak/progress/bar"), "4/10");

  // 4 + 9 = 13 passes the first milestone at 10, and the remaining 3 show against the next
  // requirement of 20.
  CountInLobby(9);
  Dismiss("modal_show_rewards");
  FinishCounting();
  EXPECT_EQ(TextOf("win_streak/progress/bar"), "3/20");
  EXPECT_EQ(CoinsHeld(), coins + 1);
  RunFor(3);
  EXPECT_EQ(TextOf("win_streak/multiplier"), "x5");

  // The total of 73 passes both remaining milestones at once, which brings the coins to 1 + 10 +
  // 100 = 111.
  CountInLobby(60);
  Drive("until modal_show_rewards\n wait 2.5\n tap 20 700\n wait 1");
  Dismiss("modal_show_rewards");
  FinishCounting();
  EXPECT_EQ(TextOf("win_streak/progress/bar"), "Max!");
  EXPECT_EQ(CoinsHeld(), coins + 111);
}

TEST_F(WinStreakTest, OwedRewardsCarryOverToTheNextWindowOnce) {
  Join();
  const int coins = CoinsHeld();
  // One point short of the third milestone at 70, so only the first two are owed, 1 + 10 = 11
  // coins. They survive the reset of the points and are paid at the next entry to the lobby.
  Streak().CheatAddPoint(69);
  SkipHours(39);
  EXPECT_EQ(Streak().GetTotalPoint(), 0);
  ReenterLobby();
  Drive("until modal_show_rewards");
  EXPECT_EQ(CoinsHeld(), coins + 11);
  EXPECT_FALSE(Streak().TryClaimPendingRewards());
  EXPECT_EQ(Streak().GetNextRewardIndex(), 0);
}

TEST_F(WinStreakTest, ASeasonFromBeforeTheScheduleLastsUntilADayBeforeTheNextWindow) {
  PlayerWinStreakCollection season;
  season.StartEvent(options.now.AddHours(-1));
  // These points show that the seeded season is carried on and not replaced when the event starts.
  season.CurrentPoint = 7;
  Seed(season);
  Start("win_streak_remote_config",
        fmt::format(R"({{"commonConfigData": {{"levelUnlock": 1, "duration": 7200}}, "rewardConfigs": {}}})", kLadder));
  EXPECT_EQ(Streak().GetTimeEndEvent(), DateTime(2026, 1, 8));
  EXPECT_EQ(Streak().GetTotalPoint(), 7);

  SkipHours(39);
  EXPECT_EQ(Streak().GetTotalPoint(), 0);
  EXPECT_EQ(Reported("winstreak_event_stat").size(), 1u);
}

TEST_F(WinStreakTest, EmptyTablesPayNothingAndNeverBlockTheLobby) {
  // With no points table a win adds nothing. The milestones hold no items, so they must be passed
  // without a rewards modal.
  Join(R"([{"pointRequire": 2, "reward": []}, {"pointRequire": 5, "reward": []}])", "[]");
  EndLevel(Streak(), WIN);
  EXPECT_FALSE(Streak().HasPointNeedToAdd());
  EXPECT_FALSE(Shown("win_streak/progress/reward"));

  CountInLobby(3);
  FinishCounting();
  // 3 points pass the first milestone at 2, which counts as claimed although it paid nothing, and
  // 1 point remains towards the next 5.
  EXPECT_TRUE(Streak().HasClaimedReward(0));
  EXPECT_EQ(TextOf("win_streak/progress/bar"), "1/5");
}

TEST_F(WinStreakTest, OnlyChestsHaveAPreviewAndTheEndClosesTheLadderUnderItsIntro) {
  Join();
  Tap("win_streak");
  // The second milestone holds two items and is shown as a chest. The third holds one, so a tap
  // there opens no bubble and closes the one that is open.
  Tap("cell_1/preview");
  EXPECT_TRUE(Shown("modal_win_streak/bubble"));
  Tap("cell_2/preview");
  EXPECT_FALSE(Shown("modal_win_streak/bubble"));

  Tap("modal_win_streak/info");
  EXPECT_EQ(ModalCount(), 2);
  // The window ends while the intro lies on top of the ladder, and both have to go, not just the
  // upper one.
  SkipHours(39);
  EXPECT_EQ(ModalCount(), 0);
}

}  // namespace
}  // namespace zv
