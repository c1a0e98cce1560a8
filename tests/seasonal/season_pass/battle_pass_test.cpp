/*
 * Drives the season pass through its service and its lobby screens: earning tokens, claiming on
 * the free and premium tracks, filling the bonus bank and passing from one season to the next.
 * Configure installs a small table with easy sums, and tests that skip it run on the packaged
 * table. A test that needs progress edits the collection from Season and hands it to Seed, which
 * has to happen before the lobby is entered. Coin checks compare with a balance read after
 * entering, so the expected sums list just the rewards at stake.
 */
#include "campaign/hearts/heart_service.h"
#include "campaign/level/campaign_service.h"
#include "campaign/money/money_service.h"
#include "engine/serial/json.h"
#include "engine/ui/text.h"
#include "playerdata/services/player_service.h"
#include "seasonal/season_pass/battle_pass_collection.h"
#include "seasonal/season_pass/battle_pass_service.h"
#include "support/lobby_test.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

using enum BattlePassRewardState;

constexpr int kUnlockLevel = 24;
constexpr int kSeasonSeconds = 1000;

class BattlePassTest : public LobbyTest {
 protected:
  void SetUp() override { SeedOpenedProfile(); }

  /// Levels of two tokens each. Level L holds L + 1 coins, and a hundred times that on the premium track.
  void Configure(const std::vector<int>& levels = {0, 1, 2}, BonusBankConfig bank = {100, 50, 120}) {
    // The three bank values are the tokens that one step costs, the gold that it adds and the most
    // gold that the bank holds. With the defaults, each 100 tokens beyond the last level add 50
    // gold, up to 120.
    BattlePassRemoteData config{.battlePassConfig = {"battle_pass_premium", kSeasonSeconds, 0, kUnlockLevel},
                                .tokenRewards = {{DifficultyType::normal, 1}, {DifficultyType::hard, 2}},
                                .bonusBankConfig = bank};
    for (const int level : levels) {
      config.levelConfigs.push_back(
          {{2, {{ResourceType::money, 0, level + 1}}, {{ResourceType::money, 0, 100 * (level + 1)}}}, level});
    }
    SetRemoteConfig("battle_pass_remote_config", ToJson(config));
  }

  /// A season that has just begun, for a player who knows the pass.
  BattlePassCollection Season() const {
    BattlePassCollection season;
    season.StartEvent(options.now);
    // Marks the tutorial as seen; without it the lobby would begin with the hand and the guided
    // claim.
    season.IsShowTut = true;
    return season;
  }

  void Enter(int level = kUnlockLevel) {
    EnterHome(level);
    DismissPopups();
  }

  void OpenPass() { Drive("tap sheet_adventure/battle_pass\n until modal_battle_pass\n wait 1"); }
  void TakeRewards() {
    Drive("until modal_show_rewards\n wait 2\n tap modal_show_rewards/claim\n gone modal_show_rewards\n wait 1");
  }

  static BattlePassService& Pass() { return PlayerService::BattlePassService(); }
  static int CoinsHeld() { return MoneyService::GetMoney(MoneyType::coin); }
};

TEST_F(BattlePassTest, IsOnlyATeaserBeforeItsLevel) {
  Enter(kUnlockLevel - 1);
  Drive("expect battle_pass/locked/label Lv.24\n tap sheet_adventure/battle_pass\n wait 1");
  EXPECT_FALSE(Shown("modal_battle_pass"));
  EXPECT_FALSE(Pass().IsOpenEvent());
}

TEST_F(BattlePassTest, TheFirstSeasonStartsWithATutorialThatClaimsAReward) {
  Enter();
  EXPECT_EQ(EventParams("analytics", "battle_pass").size(), 1u);
  EXPECT_TRUE(Shown("pass_hand"));
  const int coins = CoinsHeld();

  OpenPass();
  Drive("until hole\n wait 1\n tap hole\n wait 1");
  EXPECT_EQ(CoinsHeld(), coins + 50);
  // The flag turns true when the tutorial is over, not when it begins. Claiming the reward is not
  // enough: one more tap on the hole has to follow, and the hand stays on the lobby's button until
  // then.
  EXPECT_FALSE(Pass().IsShowTutorial());
  Drive("tap hole\n gone hole\n tap modal_battle_pass/close\n gone modal_battle_pass");
  EXPECT_TRUE(Pass().IsShowTutorial());
  EXPECT_FALSE(Shown("pass_hand"));
  EXPECT_FALSE(Shown("battle_pass/badge"));
}

TEST_F(BattlePassTest, OnlyWinsWithinTheSeasonEarnTokens) {
  Configure();
  Enter(25);
  for (const auto status : {EndGameStatus::LOSE, EndGameStatus::RETRY, EndGameStatus::OUT_GAME})
    Pass().HandleResultAfterEndLevel(status);
  EXPECT_FALSE(Pass().IsShowFlyReward);

  Drive(fmt::format("clock +{}", kSeasonSeconds - 100));
  // A hard level's two tokens are doubled, which is just enough for two levels.
  Pass().HandleResultAfterEndLevel(EndGameStatus::WIN);
  // Four tokens pay for two levels at two each, which leaves no remainder and reaches the last
  // level of this table.
  EXPECT_EQ(Pass().Level(), 2);
  EXPECT_EQ(Pass().Token(), 0);

  // Extra hearts are tied to the season, so they are set now to see that its end takes exactly
  // these three away again.
  PlayerService::HeartService().SetExtraMaxHeart(3);
  const int maxHearts = PlayerService::HeartService().MaxHeart();
  // 900 seconds have passed already, so this lands exactly on the season's end at 1000. A win from
  // then on earns nothing.
  Drive("clock +100\n wait 2");
  Pass().HandleResultAfterEndLevel(EndGameStatus::WIN);
  EXPECT_EQ(Pass().Token(), 0);
  EXPECT_EQ(PlayerService::HeartService().MaxHeart(), maxHearts - 3);
  EXPECT_FALSE(Shown("sheet_adventure/battle_pass"));
}

TEST_F(BattlePassTest, AWinsTokensFlyToTheButton) {
  Configure();
  BattlePassCollection season = Season();
  // One token short of level 1, so a single win is enough to reach it. The reward of level 0 is
  // marked as claimed, which leaves the one from level 1 as the only count on the badge.
  season.Token = 1;
  season.NormalRewardsClaimed = {0};
  Seed(season);
  Enter();
  EXPECT_FALSE(Shown("battle_pass/badge"));

  Drive("tap play\n gone screen_main_menu\n wait 5");
  PlayerService::CampaignService().WinLevel();
  Drive("until modal_win\n wait 4\n tap modal_win/next\n until sheet_adventure/play");
  DismissPopups();
  Drive("until battle_pass/badge\n expect battle_pass/badge/label 1");
  const Node& icons = *UIService::GetActivity(ActivityType::activity_fly_item, ContainerKey::kActivitiesNotification)
                           ->GetNode()
                           .Find("icons");
  ASSERT_GT(icons.ChildCount(), 0);
  // Measures where the flying icons came to rest against the middle of the button, so a moved or
  // resized button is caught as well.
  EXPECT_LT(glm::distance(Vec2(icons.Child(0).Position()), Shown("battle_pass")->WorldRect().Center()), 0.01f)
      << "the tokens land on the button itself";
  EXPECT_FALSE(Pass().IsShowFlyReward);
  EXPECT_TRUE(Shown("battle_pass/claimable"));
  EXPECT_FALSE(Shown("battle_pass/medallion/progress"));
}

TEST_F(BattlePassTest, AtTheLastLevelTheButtonShowsItsCrownOnceNothingIsLeftToClaim) {
  Configure();
  BattlePassCollection season = Season();
  season.Level = 2;
  // Level 2 is the last one, and its free reward is the only one open. Premium rewards do not
  // count on the badge, since the pass was not bought.
  season.NormalRewardsClaimed = {0, 1};
  Seed(season);
  Enter();
  Drive("until battle_pass/badge\n expect battle_pass/badge/label 1");
  EXPECT_FALSE(Shown("battle_pass/max"));
  // The rays stand in for the ring while a reward waits.
  EXPECT_TRUE(Shown("battle_pass/claimable"));
  EXPECT_FALSE(Shown("battle_pass/medallion/progress"));

  Pass().ClaimReward(2, false, {});
  Drive("wait 1");
  EXPECT_TRUE(Shown("battle_pass/max"));
  EXPECT_FALSE(Shown("battle_pass/medallion/progress"));
  EXPECT_FALSE(Shown("battle_pass/badge"));
}

TEST_F(BattlePassTest, PremiumPaysItsFirstRewardAndOpensTheOthers) {
  Configure();
  BattlePassCollection season = Season();
  season.Level = 1;
  Seed(season);
  Enter();
  const int coins = CoinsHeld();
  OpenPass();
  // Only one of these taps pays. The premium track is not bought, level 2 is not reached, and the
  // second tap on level 1 finds its reward taken, so the gain is 2 coins. The free reward of level
  // 0 is left for later.
  Drive(
      "tap level_1/premium\n tap level_2/free\n wait 0.5\n tap level_1/free\n wait 0.5\n tap level_1/free\n wait 0.5");
  EXPECT_EQ(CoinsHeld(), coins + 2);
  EXPECT_FALSE(Shown("claim_all"));
  const auto bankText = [this] {
    return Shown("rewards")->Find("bonus_bank")->Find("description")->Get<Text>()->PlainText();
  };
  EXPECT_TRUE(bankText().starts_with("Activate the Revivu Zuza")) << bankText();

  Drive("tap activate\n wait 1\n tap modal_battle_pass_purchase/buy\n until purchase_sheet\n tap purchase_sheet/buy");
  TakeRewards();
  Drive("gone modal_battle_pass_purchase\n until level_0/premium/claimed 0\n until level_1/premium/claim 0");
  // The purchase itself pays the premium reward of level 0, which is 100 coins, and leaves that of
  // level 1 to be claimed.
  EXPECT_EQ(CoinsHeld(), coins + 2 + 100);
  // With premium bought, a level not yet reached is CAN_NOT_CLAIM; without premium the same track
  // reports LOCKED.
  EXPECT_EQ(Pass().GetRewardState(2, true), CAN_NOT_CLAIM);
  EXPECT_TRUE(bankText().starts_with("Finish all stages")) << bankText();

  Drive("tap claim_all");
  TakeRewards();
  // Claiming all adds what was still open: 1 coin from the free track of level 0 and 200 from the
  // premium track of level 1.
  EXPECT_EQ(CoinsHeld(), coins + 2 + 100 + 1 + 200);
  EXPECT_TRUE(Shown("premium_badge"));
}

TEST_F(BattlePassTest, AChestShowsItsContentUntilTheNextTap) {
  BattlePassCollection season = Season();
  season.Level = 4;
  season.NormalRewardsClaimed = {0, 1, 2, 3, 4};
  Seed(season);
  Enter();
  OpenPass();
  // The reward cannot be claimed, so a tap only opens its preview, and a second tap on the same
  // chest must close it rather than open it again.
  Drive("tap level_5/premium\n until rewards/preview 1\n wait 0.5\n tap level_5/premium\n gone rewards/preview 1");
  EXPECT_EQ(Pass().GetRewardState(5, true), LOCKED);
}

// The dimming starts at the line under the level reached wherever the list stands, and the markers ahead have numbers.
TEST_F(BattlePassTest, WhatLiesBelowTheLevelReachedStaysDimmedAsTheListScrolls) {
  BattlePassCollection season = Season();
  season.Level = 4;
  Seed(season);
  Enter();
  OpenPass();
  EXPECT_FALSE(Shown("marker_4/holder/number"));
  Drive("expect marker_5/holder/number 5");

  const Node& view = *Shown("rewards");
  // Positions are compared within half a percent of the view's height, so the check does not
  // depend on the screen's size.
  const float tolerance = view.WorldRect().Height() / 200;
  const auto expectDimmedFrom = [&](float top) {
    const Node* overlay = Shown("rewards/locked_overlay");
    ASSERT_NE(overlay, nullptr);
    // Y grows upwards here, so max.y is the top edge. The overlay has to reach from the given line
    // down to the bottom of the view.
    EXPECT_NEAR(overlay->WorldRect().max.y, top, tolerance);
    EXPECT_NEAR(overlay->WorldRect().min.y, view.WorldRect().min.y, tolerance);
  };
  // The stops lie above the line, far below it and next to it, and end with a scroll back up, so
  // the overlay has to follow in both directions.
  for (const char* level : {"level_3/free", "level_20/free", "level_5/free"}) {
    Drive(fmt::format("scroll {}\n wait 0.2", level));
    const float line = view.Find("boundary")->Position().y;
    SCOPED_TRACE(level);
    EXPECT_NEAR(line, view.Find("level_4")->WorldRect().min.y, tolerance);
    // Once the list is scrolled past the line, the line lies above the view. The overlay then
    // stops at the view's top edge and covers all of it.
    expectDimmedFrom(std::min(line, view.WorldRect().max.y));
  }
}

TEST_F(BattlePassTest, TheBankStopsAtItsCapacityAndPaysOnlyPremium) {
  Configure();
  Enter();
  // The first 4 tokens reach level 2. Of the other 350, three steps of 100 go to the bank, where 3
  // * 50 = 150 is cut to 120, and 50 tokens remain.
  Pass().EarnToken(4 + 350);
  EXPECT_EQ(Pass().BonusBankGold(), 120);
  EXPECT_EQ(Pass().Token(), 50);
  EXPECT_EQ(Pass().GetProcessDisplay().text, "Finish");
  EXPECT_FALSE(Pass().ClaimBonusBankGoldLastSeason());
}

TEST_F(BattlePassTest, TokensTakenBelowZeroShowAnEmptyStep) {
  Configure();
  Enter();
  // The total may go negative, but the display must not: it shows zero of the two tokens needed
  // and an empty bar.
  Pass().EarnToken(-70);
  EXPECT_EQ(Pass().GetProcessDisplay().text, "0/2");
  EXPECT_EQ(Pass().GetProcessDisplay().progress, 0);
}

TEST_F(BattlePassTest, ABankWhoseStepsCostAndEarnNothingIsSkipped) {
  // A step that costs no tokens and adds no gold could be repeated without end and never fill the
  // bank. The 10 tokens pay for two levels, and the 6 left over stay as they are.
  Configure({0, 1, 2}, {0, 0, 120});
  Enter();
  Pass().EarnToken(10);
  EXPECT_EQ(Pass().Level(), 2);
  EXPECT_EQ(Pass().Token(), 6);
}

TEST_F(BattlePassTest, ABrokenRemoteTableGivesWayToThePackagedOne) {
  // Level 7 after level 1 leaves a gap, so the whole table is refused, not just the odd row. The
  // 30 levels come from the packaged table.
  Configure({0, 1, 7});
  Enter();
  EXPECT_EQ(Pass().MaxLevel(), 30);
}

TEST(BattlePassConfigTest, TheTableNeedsEveryLevelOnce) {
  const auto tableOf = [](const std::vector<int>& levels) {
    BattlePassRemoteData config;
    for (const int level : levels) config.levelConfigs.push_back({{.requiredToken = level}, level});
    return config.LevelData();
  };
  // Each row needs as many tokens as its level number, so finding 2 at level 2 shows that rows
  // given out of order end up in their places.
  EXPECT_EQ(tableOf({2, 0, 1}).at(2).requiredToken, 2);
  // In turn: level 0 is missing, a level appears twice, a level is skipped, and a level is
  // negative. Each of these gives an empty table instead of a partial one.
  for (const std::vector<int>& levels : {std::vector{1, 2}, {0, 0}, {0, 2}, {-1, 0}})
    EXPECT_TRUE(tableOf(levels).empty());
}

TEST_F(BattlePassTest, AnEndedSeasonIsSettledOnceAndTheNextBegins) {
  Configure();
  BattlePassCollection season = Season();
  // The season began two season lengths ago, so it is over before the lobby opens. It is left with
  // open rewards on both tracks and a full bank.
  season.TimeStartEvent = options.now.AddSeconds(-2 * kSeasonSeconds);
  season.Level = 2;
  season.PurchasedPremium = true;
  season.PremiumRewardsClaimed = {0};
  season.BonusBankGold = 120;
  Seed(season);
  // Who once had a season keeps the pass at any level, and this one has no other event to announce.
  EnterHome(11);
  const int coins = CoinsHeld();

  Drive("tap modal_battle_pass_new_season/continue");
  TakeRewards();
  Drive(
      "until modal_battle_pass_claim_bonus_bank\n wait 1\n tap tap_area\n wait 3\n"
      "expect modal_battle_pass_claim_bonus_bank/amount 120\n tap tap_area\n until modal_battle_pass\n wait 1\n"
      "tap modal_battle_pass/close");
  for (const std::string& popup : DismissPopups()) EXPECT_FALSE(popup.starts_with("modal_battle_pass")) << popup;

  // The free track pays all three levels. The premium track pays levels 1 and 2 only, as level 0
  // was claimed before, and the bank adds its 120, which makes 626 in total.
  EXPECT_EQ(CoinsHeld(), coins + (1 + 2 + 3) + (200 + 300) + 120);
  EXPECT_TRUE(Pass().CanShowPack());
  EXPECT_EQ(Pass().Level(), 0);
  EXPECT_EQ(Pass().GetRewardState(0, false), CAN_CLAIM);
  // A player's first season reports a single event; settling an old season and beginning the next
  // makes two.
  EXPECT_EQ(EventParams("analytics", "battle_pass").size(), 2u);
}

}  // namespace

}  // namespace zv
