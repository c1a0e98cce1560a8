/*
 * Follows a won level from the win to the next level or the lobby and checks that its coins are
 * paid exactly once. The payout can go through the popups, through the direct flow set by remote
 * config, or through the closing of the scene when the player leaves early. With no opening coins
 * and 20 per win, the balance tells how many payouts took place. Later tests check what the result
 * popup shows for the level and the win streak.
 */
#include "campaign/campaign_test.h"
#include "playerdata/services/player_service.h"
#include "seasonal/win_streak/win_streak_service.h"

namespace zv {
namespace {

class WinFlowTest : public CampaignTest {
 protected:
  // The configs are set in the constructor, ahead of the first level. Zero opening coins make the
  // balance equal to what the wins paid.
  WinFlowTest() {
    SetRemoteConfig("opening_coin", "0");
    SetRemoteConfig("currency_remote_config", R"({"winCoin": 20})");
  }

  /// A win on a level from `levelStart` to `levelEnd` (-1: no end) pays without its popups and goes on.
  void SetDirectFlow(int levelStart, int levelEnd) {
    // The doubled braces are fmt escapes for the JSON's own braces; only the two bare pairs are
    // filled in.
    SetRemoteConfig(
        "ui_game_flow_remote_config",
        fmt::format(R"({{"instanceWinFlowConfig": {{"levelStart": {}, "levelEnd": {}, "isTrigger": true}}}})",
                    levelStart, levelEnd));
  }
};

TEST_F(WinFlowTest, AnExtremeWinPaysTripleAndTheAdDoublesThatOnce) {
  PlayLevel(20);
  Campaign().WinLevel();
  // The counter starts at the base 20 and climbs to 20 * 3 = 60, so the wait must come between the
  // two checks. The ad then doubles the tripled sum to 120.
  Drive("until modal_win\n expect coin_reward/amount 20\n wait 3\n expect coin_reward/amount 60");
  Drive("expect coin_reward/multiplier (x3)\n expect new_element/progress/label Unlocked!");
  Drive("tap modal_win/double\n gone modal_win\n until screen_main_menu");
  EXPECT_EQ(CoinsHeld(), 120);
  EXPECT_EQ(Reported("level_end").size(), 1u);
}

TEST_F(WinFlowTest, ASkippedCelebrationLeadsToOneWinPopupAndTheNextLevel) {
  PlayLevel(2);
  Campaign().WinLevel();
  Drive("until modal_pre_win\n wait 0.6\n tap modal_pre_win/skip\n until modal_win 0.5\n wait 4");
  EXPECT_FALSE(Shown("modal_win/double"));
  // The popup's coin counter stands where the replay button is, which would show around it.
  EXPECT_FALSE(Shown("game_play_screen/replay"));
  Drive("tap modal_win/next\n gone modal_win\n wait 3\n expect game_play_screen/level Level 3");
  EXPECT_TRUE(Shown("game_play_screen/replay"));
  EXPECT_TRUE(Campaign().IsPlaying());
  EXPECT_EQ(CoinsHeld(), 20);
}

TEST_F(WinFlowTest, RemoveAdsBoughtInTheOfferAfterAWinSparesTheInterstitial) {
  options.game.platform.unattended = false;
  SetRemoteConfig("ads_remote_config", R"({"useFallbackConfig": true, "fallbackConfig": {"adGamePlayData": {}}})");
  SetRemoteConfig("remove_ads_popup_remote_config",
                  R"({"dailyShowRemoveAdsMaxCount": 2, "showRemoveAdsBeforeInterCount": [1, 2]})");
  // Wins a level and stops at the open offer, leaving the test to decline or buy. The daily
  // maximum of 2 has room for both calls.
  const auto winToOffer = [this](int level) {
    PlayLevel(level);
    Campaign().WinLevel();
    Drive("until modal_win\n wait 1\n tap modal_win/next\n until modal_remove_ads\n wait 1");
  };
  winToOffer(2);
  // Declining brings the interstitial. This proves that one was due, so its absence after the
  // purchase means something.
  Drive("tap tap_to_close\n until interstitial_ad\n gone interstitial_ad\n wait 3");

  winToOffer(2);
  Drive("tap modal_remove_ads/purchase\n until purchase_sheet\n tap purchase_sheet/buy");
  Drive("until modal_show_rewards\n wait 1\n tap modal_show_rewards/claim\n gone modal_win\n wait 2");
  EXPECT_FALSE(Shown("interstitial_ad") || Shown("modal_remove_ads"));
  EXPECT_TRUE(Campaign().IsPlaying());
  // Two wins at 20 each; the claimed purchase reward adds no coins.
  EXPECT_EQ(CoinsHeld(), 40);
}

TEST_F(WinFlowTest, TheDirectFlowPaysOnceOnItsWayToTheLobby) {
  SetDirectFlow(5, -1);
  PlayLevel(14);
  Campaign().WinLevel();
  Drive("gone game_play_screen\n until screen_main_menu");
  EXPECT_EQ(CoinsHeld(), 20);
}

// The next level starts loading before the win is recorded as the state; it must still end up playing.
TEST_F(WinFlowTest, TheDirectFlowBelowTheLobbyGoesStraightOnToPlay) {
  SetDirectFlow(1, 5);
  PlayLevel(3);
  Campaign().WinLevel();
  Drive("wait 3\n expect game_play_screen/level Level 4");
  EXPECT_FALSE(Shown("modal_win") || Shown("modal_pre_win"));
  EXPECT_TRUE(Campaign().IsPlaying());
  EXPECT_EQ(CoinsHeld(), 20);
  // Closing the scene pays coins that are still open, so leaving here shows that the direct flow
  // had already settled them.
  LeaveToLobby();
  EXPECT_EQ(CoinsHeld(), 20);
  EXPECT_EQ(Reported("earn_resource").at(0)["source"], Value("level_pass"));
}

TEST_F(WinFlowTest, CoinsNotCollectedArePaidWhenTheSceneCloses) {
  PlayLevel(3);
  Campaign().WinLevel();
  Drive("until modal_pre_win\n wait 1");
  // Leaves while the celebration is up, before the coins are collected. The run afterwards gives a
  // late popup or a second payout time to appear.
  LeaveToLobby();
  RunFor(4);
  EXPECT_FALSE(Shown("modal_win"));
  EXPECT_EQ(CoinsHeld(), 20);
}

TEST_F(WinFlowTest, WithNoElementToComeTheButtonsCloseUpByTheShiftOfTheirCase) {
  // The only element comes at level 2, so that none is ahead of the levels won here.
  SetRemoteConfig("new_element_remote_config", R"({"unlockNewElements": [
      {"unlockLevel": 2, "elementType": "Curtain", "title": "Curtains", "description": "Open them."}]})");
  // Both levels lie past the only element, so the footer moves up; the running streak at level 39
  // gives it a different height.
  for (const auto& [level, isStreakOn, footerY] : {std::tuple(3, false, -660.0f), std::tuple(39, true, -620.0f)}) {
    PlayLevel(level);
    Campaign().WinLevel();
    Drive("until modal_win\n wait 1");
    // Stops the test if the streak is not in the state the footer height was chosen for.
    ASSERT_EQ(PlayerService::WinStreakService().IsOpenEvent(), isStreakOn) << level;
    EXPECT_FALSE(Shown("modal_win/new_element"));
    EXPECT_EQ(Shown("modal_win/footer")->AnchoredPosition().y, footerY) << level;
    LeaveToLobby();
  }
}

TEST_F(WinFlowTest, TheWinStreakStripShowsOnTheResultsOnlyWhileTheStreakIsOn) {
  for (const auto& [level, isOn] : {std::pair(3, false), std::pair(39, true)}) {
    PlayLevel(level);
    Campaign().WinLevel();
    Drive("until modal_win\n wait 1");
    EXPECT_EQ(Shown("modal_win/win_streak/content") != nullptr, isOn) << "a win on level " << level;
  }
  // The losing side: level 40 has the streak on as well, so the strip must appear on the lose
  // popup too.
  PlayLevel(40);
  Jam();
  Decline();
  EXPECT_TRUE(Shown("modal_lose/win_streak/content"));
}

}  // namespace
}  // namespace zv
