/*
 * Follows a lost level from the revive offer to the lose popup and checks what each way out costs
 * in coins, hearts and ads. A test sets its remote values, starts a level, jams it, and then takes
 * the offer or declines it through the warnings. Remote values and platform options are set before
 * the level starts, because starting it boots the game. Hearts, coins and path capacity are read
 * before and after, so that the differences are what is checked.
 */
#include "campaign/campaign_test.h"
#include "campaign/hearts/heart_service.h"
#include "campaign/resources/resource_service.h"
#include "engine/ui/canvas_group.h"
#include "events/balloon_rise/balloon_rise_service.h"
#include "seasonal/win_streak/win_streak_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

class LoseFlowTest : public CampaignTest {
 protected:
  // Runs before any test body and so before the game starts. The 600 coins pay for revives at 100,
  // 200 and 250 and leave 50.
  LoseFlowTest() { SetRemoteConfig("opening_coin", "600"); }

  // Takes the rows of the tier list as JSON text; an empty text makes an empty list. The doubled
  // braces are how fmt writes a single one.
  void SetTiers(std::string_view tiers) {
    SetRemoteConfig("revive_remote_config",
                    fmt::format(R"({{"reviveConfigDatas": [{}], "pricePerLevelUpStream": 50}})", tiers));
  }
  void ClaimRewards() { Drive("until modal_show_rewards\n wait 1\n tap modal_show_rewards/claim\n wait 2"); }
  // Counts the ad chances reported for the extra heart and passes over those of other placements,
  // such as the revive.
  int ExtraLifeOpportunities() const {
    int count = 0;
    for (const Value& event : EventParams("ads", "rewarded_ad_opportunity"))
      count += event["ad_placement"].AsText() == "rv_extralife";
    return count;
  }
  static void KeepOneHeart() {
    // The number to spend is fixed before the loop begins. With one heart or none it does nothing.
    for (int spare = HeartsHeld() - 1; spare > 0; --spare) PlayerService::HeartService().UseHeart();
  }
};

TEST_F(LoseFlowTest, RevivesGetDearerAndDecliningCostsOneHeartThatGrowsBack) {
  SetTiers(R"({"price": 100, "value": 2}, {"price": 200, "value": 4})");
  PlayLevel(3);
  const int hearts = HeartsHeld();
  const int capacity = Path().Capacity();
  // The first two prices come from the tiers. Past the last one each revive adds the step of 50,
  // so the third costs 200 + 50 = 250.
  for (const int price : {100, 200, 250}) {
    const int coins = CoinsHeld();
    Jam();
    Drive(fmt::format("expect activity_time_up/buy/price {}", price));
    // The offer's coin counter stands where the replay button is, which would show around it.
    EXPECT_FALSE(Shown("game_play_screen/replay"));
    Choose("buy");
    EXPECT_EQ(coins - CoinsHeld(), price);
    EXPECT_TRUE(Shown("game_play_screen/replay"));
  }
  // The tiers give 2 and 4, and the third revive gives the last tier's 4 again: 10 in all.
  EXPECT_EQ(Path().Capacity(), capacity + 10);

  Jam();
  // The next price is beyond the 50 coins left, so the buy button leads to the shop and the coins
  // stay untouched.
  Drive("tap activity_time_up/buy\n until modal_mini_shop\n wait 1\n tap modal_mini_shop/close\n gone modal_mini_shop");
  EXPECT_EQ(CoinsHeld(), 50);
  Decline();
  Drive("tap modal_lose/close\n gone game_play_screen");
  EXPECT_EQ(HeartsHeld(), hearts - 1);
  // Three revives and one loss are a single attempt, so its end is reported once.
  EXPECT_EQ(Reported("level_end").size(), 1u);
  // Half an hour, the time one heart takes to grow back.
  Drive("clock +1800\n wait 2");
  EXPECT_EQ(HeartsHeld(), hearts);
}

TEST_F(LoseFlowTest, AHolderReviveAddsCapacityOnceNoHolderIsLeft) {
  SetTiers(R"({"coinReviveType": 1, "adsReviveType": 1, "price": 10, "value": 2})");
  PlayLevel(14, Farm({Pen("RRRRBBBB"), Pen("BBBBRRRR"), Pen(), ExtraPen()}));
  const int capacity = Path().Capacity();
  ASSERT_TRUE(Board().HasDeferredExtraHolders());
  Jam();
  Choose("buy");
  // The first revive hands out the waiting holder, and the path stays as it was.
  EXPECT_FALSE(Board().HasDeferredExtraHolders());
  EXPECT_EQ(Path().Capacity(), capacity);
  // With no holder left, the same revive type falls back to capacity. The coin and the ad revive
  // add 2 each, which makes 4.
  for (const char* button : {"buy", "ad"}) {
    Jam();
    Choose(button);
  }
  EXPECT_EQ(Path().Capacity(), capacity + 4);
}

TEST_F(LoseFlowTest, APackRevivesOnceAndALaterRewardNotAtAll) {
  SetTiers(R"({"adsReviveType": -1, "price": 10, "value": 2})");
  PlayLevel(3);
  Jam();
  // A revive type of -1 takes the ad button off the offer.
  EXPECT_FALSE(Shown("activity_time_up/ad"));
  const int capacity = Path().Capacity();
  Drive("tap activity_time_up/dont_stop_now/purchase\n until purchase_sheet\n tap purchase_sheet/buy");
  ClaimRewards();
  EXPECT_FALSE(Shown("activity_time_up"));
  // This reward also sends its event on closing, as one that revives might. With the player
  // already back in the level, it must not add a second revive.
  UIService::ShowReward(Coins(1), {.pubEventAfterClose = true});
  ClaimRewards();
  EXPECT_EQ(Path().Capacity(), capacity + 2);
  EXPECT_EQ(Campaign().ReviveCount(), 1);
  EXPECT_TRUE(Campaign().IsPlaying());
}

TEST_F(LoseFlowTest, TheLastHeartTurnsRetryIntoARefill) {
  // The offer has to come up and be declined even with no tiers at all.
  SetTiers("");
  PlayLevel(3);
  KeepOneHeart();
  Jam();
  Decline();
  // Declining took the last heart, so there is none to retry with.
  EXPECT_FALSE(Shown("modal_lose/retry"));
  ResourceService::Add(Coins(5000), "test");
  Drive("tap modal_lose/refill\n gone modal_lose\n wait 3");
  // The new try starts by itself and the hearts are still full, so starting it takes none.
  EXPECT_EQ(HeartsHeld(), PlayerService::HeartService().MaxHeart());
  EXPECT_TRUE(Campaign().IsPlaying());
}

TEST_F(LoseFlowTest, AnAdRevivesOnlyWhenWatchedToItsEndAndUpToTheDailyCap) {
  options.game.platform.unattended = false;
  SetRemoteConfig("ads_remote_config", R"({"useFallbackConfig": true, "fallbackConfig": {
      "adsRewardedLimitData": [{"placement": 4, "maxRewardedPerDay": 1}]}})");
  PlayLevel(3);
  Jam();
  // Closing the ad early gives no revive and does not use up the day's single one, as the next tap
  // can still watch it.
  Drive("tap activity_time_up/ad\n until rewarded_ad\n tap rewarded_ad/close\n wait 2");
  EXPECT_EQ(Campaign().ReviveCount(), 0);
  Choose("ad");
  Drive("gone rewarded_ad");
  EXPECT_TRUE(Campaign().IsPlaying());
  Jam();
  // The ad watched to its end reached the cap of one, so the button is gone at the next jam.
  EXPECT_FALSE(Shown("activity_time_up/ad"));
}

TEST_F(LoseFlowTest, HoldingTheEyeShowsTheBoardUntilTheFingerLifts) {
  PlayLevel(3);
  Jam();
  const CanvasGroup& offer = *Shown("activity_time_up/offer")->Get<CanvasGroup>();
  const Vec2 eye = UIService::ScreenPointOf(*Shown("activity_time_up/hold"));
  // A drag from a point to itself is a press of the given length. A tenth of a second is too short
  // to fade the offer.
  GetDriver().Drag(eye, eye, 0.1f);
  EXPECT_EQ(offer.Alpha(), 1);
  RunFor(0.5f);
  GetDriver().Drag(eye, eye, 1);
  // Read right as the finger lifts, before the offer has had time to fade back in.
  EXPECT_LT(offer.Alpha(), 0.5f);
  RunFor(0.5f);
  EXPECT_EQ(offer.Alpha(), 1);
}

// The ad's heart stands beside the retry as well as beside the refill, and is reported only when it is shown.
TEST_F(LoseFlowTest, TheAdHeartIsOfferedBesideTheRetry) {
  PlayLevel(3);
  Jam();
  Decline();
  EXPECT_TRUE(Shown("modal_lose/retry") && Shown("modal_lose/ad"));
  EXPECT_EQ(ExtraLifeOpportunities(), 1);
}

TEST_F(LoseFlowTest, TheAdHeartIsNeitherShownNorReportedOnceTheDayIsUsedUp) {
  // A cap of zero means that the day's ads are used up from the start.
  SetRemoteConfig("ads_remote_config", R"({"useFallbackConfig": true, "fallbackConfig": {
      "adsRewardedLimitData": [{"placement": 2, "maxRewardedPerDay": 0}]}})");
  PlayLevel(3);
  KeepOneHeart();
  Jam();
  Decline();
  EXPECT_TRUE(Shown("modal_lose/refill"));
  EXPECT_FALSE(Shown("modal_lose/ad"));
  // The lose popup is up by now, so a report made without the button would already have been
  // counted.
  EXPECT_EQ(ExtraLifeOpportunities(), 0);
}

// A loss under unlimited hearts costs none, and the last warning says what it does cost.
TEST_F(LoseFlowTest, TheLastWarningSpeaksOfTheHeartAtStake) {
  PlayLevel(3);
  const int hearts = HeartsHeld();
  Jam();
  Drive(
      "tap activity_time_up/close\n until lose_heart 1\n wait 0.6\n expect lose_heart/message You will lose a heart!");
  Choose("close");
  Drive("until modal_lose");
  EXPECT_EQ(HeartsHeld(), hearts - 1);
}

TEST_F(LoseFlowTest, UnderUnlimitedHeartsTheLastWarningSpeaksOfTheLevelOnly) {
  PlayLevel(3);
  // Added after the level has begun, so what counts is whether hearts are unlimited at the loss,
  // not at the start.
  PlayerService::HeartService().AddHeartInfinity(600);
  const int hearts = HeartsHeld();
  Jam();
  Drive(
      "tap activity_time_up/close\n until lose_heart 1\n wait 0.6\n expect lose_heart/message You will lose this "
      "level!");
  Choose("close");
  Drive("until modal_lose");
  EXPECT_EQ(HeartsHeld(), hearts);
}

TEST_F(LoseFlowTest, AnAdGivesTheHeartForAnotherTry) {
  options.game.platform.unattended = false;
  PlayLevel(3);
  KeepOneHeart();
  Jam();
  Decline();
  // The ad is left to run to its end, and the level then starts without another tap.
  Drive("tap modal_lose/ad\n until rewarded_ad\n gone rewarded_ad\n gone modal_lose\n wait 3");
  // The decline left none, the ad gave one, and the new try does not take it.
  EXPECT_EQ(HeartsHeld(), 1);
  EXPECT_TRUE(Campaign().IsPlaying());
}

TEST_F(LoseFlowTest, ARestartOnTheLastHeartWaitsForAnother) {
  PlayLevel(3);
  KeepOneHeart();
  // Makes the restart cost a heart, which is what brings up the confirmation first.
  Move(0);
  Drive("tap game_play_screen/replay\n until modal_confirm_restart\n wait 1\n tap modal_confirm_restart/confirm");
  Drive("until modal_buy_heart\n wait 1\n tap modal_buy_heart/watch_ad");
  ClaimRewards();
  RunFor(2);
  EXPECT_EQ(UIService::GetTopModal(), nullptr);
  // The first pen is full again, so the restart put off by the offer did take place. The heart
  // from the ad makes up for the one it cost.
  EXPECT_EQ(Contents(0), "RRRRBBBB");
  EXPECT_EQ(HeartsHeld(), 1);
}

TEST_F(LoseFlowTest, EachWayOutOfALevelShowsItsOwnInterstitial) {
  options.game.platform.unattended = false;
  SetRemoteConfig("ads_remote_config", R"({"useFallbackConfig": true, "fallbackConfig": {"adGamePlayData": {}}})");
  // Waits for an interstitial, so the test fails at any way out that shows none.
  const auto watch = [this] {
    Drive("until interstitial_ad\n tap interstitial_ad/close\n gone interstitial_ad\n wait 3");
  };
  PlayLevel(3);
  // Without a move the restart would ask nothing, and the confirmation waited for below would not
  // come.
  Move(0);
  Drive("tap game_play_screen/replay\n until modal_confirm_restart\n wait 1\n tap modal_confirm_restart/confirm");
  watch();
  Jam();
  Decline();
  Drive("tap modal_lose/retry");
  watch();
  Move(0);
  Drive("tap game_play_screen/settings\n until modal_setting_gameplay\n wait 1\n tap modal_setting_gameplay/home");
  Drive("until modal_confirm_return_home\n wait 1\n tap modal_confirm_return_home/confirm");
  watch();

  std::vector<std::string> placements;
  for (const Value& view : EventParams("ads", "ad_view")) placements.push_back(view["ad_placement"].AsText());
  // The whole list is compared, so a missing, repeated or misplaced ad fails as well as a wrong
  // placement.
  EXPECT_EQ(placements, (std::vector<std::string>{"restart_inter", "lose_inter", "quit_inter"}));
}

// On a Thursday, with a win behind the player in both the balloon rise and the win streak.
TEST_F(LoseFlowTest, AJamInAStreakWarnsOfEachLossInTurnAndARevivalKeepsTheClimb) {
  options.now = DateTime(2026, 1, 8, 10);
  SetTiers(R"({"price": 100, "value": 2})");
  PlayLevel(39);
  PlayerService::BalloonRiseService().EnterEvent();
  // One win puts something at stake in both events; without it there would be nothing to warn of.
  Campaign().WinLevel();
  // As the lobby does, once the points have flown.
  PlayerService::WinStreakService().ConvertPointToAdd();
  PlayLevel(40);

  Jam();
  // A paid revive saves the climb, and the report names coins as the means.
  Choose("buy");
  const std::vector<Value> saves = Reported("ruzizaziva_milestone_save");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0]["action"].AsText(), "coin");

  Jam();
  // Each press of the same close button brings the next warning, with the heart last. The press
  // after that gives the level up.
  for (const char* warning : {"lose_balloon", "lose_streak", "lose_heart"}) {
    Drive(fmt::format("tap activity_time_up/close\n until {} 1\n wait 0.6", warning));
  }
  Choose("close");
  Drive("until modal_lose");
}

}  // namespace
}  // namespace zv
