/*
 * Plays a level under a remote config made for each test, then asks the ads service for
 * interstitials, rewarded ads and the banner. What happened is read back from the log, the
 * reported events, the saved ads record and the node tree. Extra configs and seeded records go in
 * before Start, which plays the level. Time passes either by playing on, which lets ads load and
 * timers fire, or by moving the cheat clock, which only the date and interval rules need.
 */
#include <cmath>

#include "campaign/boosters/booster_service.h"
#include "campaign/campaign_test.h"
#include "commerce/ads/ads_data_repository.h"
#include "commerce/ads/ads_service.h"
#include "commerce/ads/interstitial_waterfall_simulator.h"
#include "commerce/ads/player_ads_collection.h"
#include "commerce/shop/shop_service.h"
#include "core/log/log_helper.h"
#include "core/time/time_service.h"
#include "engine/values/text.h"
#include "playerdata/context/player_data_context.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using enum InterstitialAdPlacement;

class AdsTest : public CampaignTest {
 protected:
  /// Has a banner, and every booster.
  static constexpr int kLevel = 19;

  AdsTest() { options.game.platform.unattended = false; }

  /// `rules` are fields of "adGamePlayData"; what they leave out blocks nothing.
  void Start(std::string_view rules = "") {
    // Doubled braces are literal ones to fmt, so the triple pair puts the rules inside an object.
    // The cap of 3 rewarded ads a day is what the booster test runs into, and the inactive
    // placement is the one restart_inter is blocked by.
    SetRemoteConfig("ads_remote_config", fmt::format(R"({{"useFallbackConfig": true, "fallbackConfig": {{
        "adGamePlayData": {{{}}}, "adsRewardedLimitData": [{{"placement": 3, "maxRewardedPerDay": 3}}],
        "adsInterstitialConfigData": [{{"placement": 1, "isActive": false}}]}}}})",
                                                     rules));
    PlayLevel(kLevel);
    RunFor(2);
  }
  static AdsService& Ads() { return PlayerService::AdsService(); }
  static AdsDataRepository& Saved() { return PlayerDataContext::AdsRepo(); }

  void WatchInterstitial() {
    Ads().ShowInterstitialAd(lose_inter);
    Drive("until interstitial_ad 1\n tap interstitial_ad/close\n wait 0.2");
  }
  void AskForReward() {
    // Answers gather in the order they come, and a call that is never answered leaves no entry.
    // The last argument is joined to the placement in reports, as in "rv_booster_test".
    Ads().ShowRewardedAd(RewardedAdPlacement::rv_booster, [this](bool paid) { results.push_back(paid); }, "test");
  }
  /// The seconds from each line of the log that holds `text` to the next, over that much play.
  std::vector<int> GapsBetween(const std::string& text, float seconds) {
    std::vector<int> gaps;
    // Empty until the first match, so n matching lines give n-1 gaps.
    std::optional<double> last;
    LogHelper::ShowLog = true;
    // Declared after the locals that the handler refers to, so it is destroyed before them.
    const LogCapture listener;
    Log::OnLine().Connect(&listener, [&](const LogLine& line) {
      if (!line.text.contains(text)) return;
      // Rounded to whole seconds, as a timer fires on a frame and not exactly on its due time.
      if (last) gaps.push_back(static_cast<int>(std::lround(Time::Now() - *last)));
      last = Time::Now();
    });
    RunFor(seconds);
    return gaps;
  }
  // Needs at least one ad_show_fail to have been reported, since back() on an empty list is
  // undefined.
  std::string LastShowFailure() { return EventParams("analytics", "ad_show_fail").back()["reason"].AsText(); }

  std::vector<bool> results;
  LogCapture log;
};

// The first rule that fails gives the reason, so each step below clears just the rule named before
// it and the next one comes to light.
TEST_F(AdsTest, EachRuleHoldsAnInterstitialBackInTurn) {
  Start(R"("interFirstShowDay": 1, "interFirstShowMinHours": 20, "interUnlockLevel": 19, "ChurnRisk": 1,
           "interstitialStartTimer": 75000, "interstitialTimerInter": 60, "interstitialTimerRv": 100)");
  const auto expectBlock = [&](InterstitialAdPlacement placement, std::string_view reason) {
    EXPECT_FALSE(Ads().CanShowInterstitialAd(placement)) << reason;
    EXPECT_EQ(log.Count(fmt::format("[Ads] Block inter {}: {}", placement, reason)), 1) << reason;
  };
  expectBlock(restart_inter, "placement disabled");
  expectBlock(win_inter, "dayDiff=0 < InterFirstShowDay=1");
  // Fifteen hours on, the date has changed and the day rule passes, but 15 is under the 20 hours
  // asked for.
  TimeService::CheatTime = 15 * 3600;
  expectBlock(win_inter, "elapsedHours=15.00");
  TimeService::CheatTime = 20 * 3600;
  // The unlock level has to be passed, not just reached: 19 is still blocked, and 20 is let
  // through.
  expectBlock(win_inter, "currentLevel=19 <= InterUnlockLevel=19");
  PlayerDataContext::CampaignData().SetLevel(kLevel + 1);
  PlayerDataContext::CampaignData().OnLose();
  expectBlock(quit_inter, "sinceOnline");
  // The clock still stands at 72,000 s, short of the 75,000 of the start timer, yet the reason
  // changes: the loss rule comes before it. One loss is not above a ChurnRisk of 1, two are. The
  // rule does not stop win_inter, which passes at the end with the same two losses.
  PlayerDataContext::CampaignData().OnLose();
  expectBlock(quit_inter, "loseCount=2 > ChurnRisk=1");
  TimeService::CheatTime = 75000;
  WatchInterstitial();
  EXPECT_EQ(Ads().InterShownInSession(), 1);
  expectBlock(win_inter, "sinceLastInter");
  AskForReward();
  RunFor(4);
  // Sixty more seconds end the wait after an interstitial, but the one after a rewarded ad lasts
  // 100, so it takes another 40.
  TimeService::CheatTime += 60;
  expectBlock(win_inter, "sinceLastRv");
  TimeService::CheatTime += 40;
  EXPECT_TRUE(Ads().CanShowInterstitialAd(win_inter));
}

TEST_F(AdsTest, TheFirstPlayIsLoggedWithEveryDigitOfItsTicks) {
  PlayerAdsCollection ads;
  // A tick is 100 ns, so 1,234,560 of them are 0.123456 s. The log keeps all seven digits, with
  // the closing zero.
  ads.FirstPlayTime = DateTime(2026, 1, 4, 9) + TimeSpan::FromTicks(1'234'560);
  Seed(ads);
  Start();
  Ads().ShowInterstitialAd(win_inter);
  EXPECT_EQ(log.Count("[Ads] ShowInterstitialAd called: placement=win_inter, firstPlay=2026-01-04T09:00:00.1234560Z"),
            1);
}

TEST_F(AdsTest, ARewardComesOnlyFromAnAdWatchedToItsEnd) {
  Start();
  AskForReward();
  // Closing early gives no answer at all, not even false, but the time scale must still return to
  // 1 or the game would stay paused.
  Drive("until rewarded_ad 1\n tap rewarded_ad/visit\n tap rewarded_ad/close\n wait 0.5");
  EXPECT_EQ(results, std::vector<bool>{});
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(EventParams("ads", "ad_clicked").at(0)["ad_placement"].AsText(), "rv_booster_test");

  AskForReward();
  RunFor(4);
  // The ad already loaded fails to show, and the next request finds none ready. Both answer false,
  // and neither adds to the day's count, which stays at the one ad watched to its end.
  Drive("fail ads on");
  AskForReward();
  RunFor(0.5f);
  AskForReward();
  RunFor(0.3f);
  EXPECT_EQ(results, (std::vector{true, false, false}));
  EXPECT_TRUE(Drive("tree").contains("Rewarded ad is not ready"));
  EXPECT_EQ(Saved().NumberWatchRewardAdInDay(RewardedAdPlacement::rv_booster), 1);
  EXPECT_FALSE(Ads().CanShowRewardAdsInDay(RewardedAdPlacement::rv_revive)) << "it has no cap";
}

TEST_F(AdsTest, ARewardedAdThatWillNotLoadIsAskedForLessOftenUntilOneComes) {
  Start();
  Drive("fail ads on");
  AskForReward();  // it fails to show, and the reload with it
  // The waits add up to 126 s of the 128. They stop growing at 64, so the next reload is due at
  // about 190 s, within the 64 s played below.
  EXPECT_EQ(GapsBetween("LoadRewardedAd", 128), (std::vector{2, 4, 8, 16, 32, 64}));

  Drive("fail ads off");
  RunFor(64);  // the next reload brings one, which starts the count again
  Drive("fail ads on");
  AskForReward();
  // Back to a wait of 2 s. The following one would be 4 and does not fit into 3 s of play.
  EXPECT_EQ(GapsBetween("LoadRewardedAd", 3), std::vector{2});
  EXPECT_EQ(results, (std::vector{false, false}));
}

TEST_F(AdsTest, PaidAdsAreReportedInOrderAndJoinASegment) {
  Start();
  for (int i = 0; i < 4; ++i) {
    // Checked before each ad, so three paid ads are not yet enough and the fourth one brings the
    // player in.
    EXPECT_FALSE(Saved().IsInSegment("rewarded_fan"));
    AskForReward();
    RunFor(3.5f);
  }
  EXPECT_TRUE(Saved().IsInSegment("rewarded_fan"));
  EXPECT_EQ(Reported("segment_evaluated").size(), 1u);

  const std::vector<std::string> order{"ad_impression", "af_ad_complete", "af_reward", "ad_view"};
  std::vector<std::string> reports;
  for (const Value& event : Events()) {
    if (std::ranges::count(order, event["name"].AsText()) > 0) reports.push_back(event["name"].AsText());
  }
  // Keeps the first ad's four reports out of those of all the ads. Had fewer come, the list would
  // be filled up with empty names and the comparison would fail.
  reports.resize(order.size());
  EXPECT_EQ(reports, order);
}

TEST_F(AdsTest, TheBoostersAdButtonGoesAtTheCapAndIsBackAfterMidnight) {
  Start();
  const auto openOffer = [&] {
    RunFor(3);  // the last reward is granted when it has flown in
    // The offer opens only for a booster that has run out, so the stock is emptied each time,
    // including what the last ad gave.
    PlayerService::BoosterService().UseBoosterData(BoosterType::SHUFFLE, 99);
    Drive("tap shuffle/button\n until modal_buy_booster\n wait 0.6");
  };
  for (int i = 0; i < 3; ++i) {
    openOffer();
    Drive("tap watch_ad\n until rewarded_ad\n gone rewarded_ad\n gone modal_buy_booster");
  }
  // The ad is labelled with where the booster was chosen.
  EXPECT_EQ(EventParams("ads", "ad_view").at(0)["ad_placement"].AsText(), "rv_booster_bottom");
  openOffer();
  EXPECT_FALSE(Shown("watch_ad"));
  // 50,400 s are 14 hours, enough to pass midnight and start a new daily count.
  Drive("tap modal_buy_booster/close\n gone modal_buy_booster\n clock +50400");
  openOffer();
  EXPECT_TRUE(Shown("watch_ad"));
}

TEST_F(AdsTest, TheBannerCoversNothingAndRemoveAdsTakesItAndTheInterstitialsAway) {
  Start(R"("isShowBanner": true)");
  ASSERT_TRUE(Shown("banner_ad/strip"));
  const float bannerTop = Shown("banner_ad/strip")->WorldRect().max.y;
  Node& modals = *Shown("Modals");
  // With y pointing up, the modals begin where the banner ends, and the buttons and the field stay
  // above it.
  EXPECT_NEAR(modals.WorldRect().min.y, bannerTop, 0.01f);
  EXPECT_GT(Shown("shuffle/button")->WorldRect().min.y, bannerTop);
  EXPECT_GT(Shown("level_field")->WorldRect().min.y, bannerTop);

  Ads().ShowInterstitialAd(lose_inter);
  RunFor(2);
  EXPECT_FALSE(Shown("banner_ad"));
  Drive("gone interstitial_ad\n until banner_ad 2");

  // Zero days buy nothing, so the banner stays. Only -1, used below, means for good.
  Ads().OnAddNewRemoveAd(0);
  EXPECT_TRUE(Shown("banner_ad"));
  // While an ad hides the banner, whose room has to be given back all the same.
  AskForReward();
  Ads().OnAddNewRemoveAd(-1);
  RunFor(5);
  Ads().ShowInterstitialAd(lose_inter);
  RunFor(1);
  EXPECT_FALSE(Shown("banner_ad") || Shown("interstitial_ad"));
  // The modals fill their parent again, with no strip left free for a banner that will not return.
  EXPECT_EQ(modals.Size(), modals.Parent()->Size());
  EXPECT_FALSE(PlayerService::ShopService().CanBuyProduct(GameProductId::remove_ad));
}

TEST_F(AdsTest, RemoveAdsDaysAddUpUntilTheyAreForGood) {
  constexpr int kDay = 86400;
  Start();
  Ads().OnAddNewRemoveAd(2);
  Ads().OnAddNewRemoveAd(7);
  EXPECT_EQ(Saved().RemoveAdRemainTime(), 9 * kDay);
  TimeService::CheatTime = 10 * kDay;
  EXPECT_FALSE(Ads().CanActiveRemoveAd());
  // The nine days ran out a day ago, so the new seven count from now. Added to the old end they
  // would leave only six.
  Ads().OnAddNewRemoveAd(7);
  EXPECT_EQ(Saved().RemoveAdRemainTime(), 7 * kDay);
  Ads().OnAddNewRemoveAd(-1);
  // Thirty days bought after the permanent removal must not turn it back into a limited one.
  Ads().OnAddNewRemoveAd(30);
  EXPECT_TRUE(Ads().HasPermanentRemoveAd());
}

TEST_F(AdsTest, TheRemoveAdsOfferPrecedesTheChosenInterstitialsUpToItsCap) {
  SetRemoteConfig("remove_ads_popup_remote_config",
                  R"({"dailyShowRemoveAdsMaxCount": 1, "showRemoveAdsBeforeInterCount": [2, 3]})");
  Start();
  // The offer is due before the second and third interstitials. The second gets it, and the third
  // goes without because the daily cap of 1 is used up.
  for (const bool isOffered : {false, true, false}) {
    EXPECT_EQ(Ads().TryConsumeRemoveAdsPopup(win_inter), isOffered);
    WatchInterstitial();
  }
}

TEST_F(AdsTest, WithEveryUnitFailingTheLastIsRetriedThreeTimes) {
  Start();
  Drive("fail ads on");
  Ads().ShowInterstitialAd(win_inter);
  // The waits take 14 s. A fourth one, of 16 s, would end at 30 and show up within the 35 s, so
  // the retries have really stopped. Only the last unit is repeated, which is why high#1 is logged
  // once.
  EXPECT_EQ(GapsBetween("LOAD default#1", 35), (std::vector{2, 4, 8}));
  EXPECT_EQ(log.Count("LOAD high#1"), 1);
  EXPECT_EQ(LastShowFailure(), "display_fail");
  EXPECT_EQ(Ads().InterShownInSession(), 0);

  Drive("fail ads off");
  // This request still fails, having no ad to show, but it starts a new pass, and the interstitial
  // can be watched moments later.
  Ads().ShowInterstitialAd(win_inter);
  EXPECT_EQ(LastShowFailure(), "retry_stopped");
  RunFor(0.2f);
  WatchInterstitial();
}

TEST_F(AdsTest, ASingleUnitIsRetriedWithoutEnd) {
  SetRemoteConfig("ads_inter_waterfall_remote_config", R"([{"type": 0}, {"type": 2, "adUnitAndroid": "only"}])");
  Start();
  Drive("fail ads on");
  Ads().ShowInterstitialAd(win_inter);
  // With one unit there is no limit of three retries: a fourth wait, of 16 s, ends at 30 s. The
  // row without an ad unit does not count as part of the chain.
  EXPECT_EQ(GapsBetween("LOAD default#1(only)", 32), (std::vector{2, 4, 8, 16}));
  Ads().ShowInterstitialAd(win_inter);
  EXPECT_EQ(LastShowFailure(), "retry_wait");
}

TEST_F(AdsTest, AUnitListedTwiceAnswersForTheRowThatAskedAndTheChainGoesOn) {
  SetRemoteConfig("ads_inter_waterfall_remote_config", R"([{"type": 0, "adUnitAndroid": "twice"},
      {"type": 1, "adUnitAndroid": "other"}, {"type": 2, "adUnitAndroid": "twice"}])");
  Start();
  Drive("fail ads on");
  Ads().ShowInterstitialAd(win_inter);
  // Were the last row's failures taken for the first's, the chain would wait for an answer that has come.
  EXPECT_EQ(GapsBetween("LOAD default#1(twice)", 16), (std::vector{2, 4, 8}));
  EXPECT_EQ(log.Count("outside current chain"), 0);
}

TEST_F(AdsTest, AnExpiredAdIsReportedAndReplacedDownTheChain) {
  Start();
  // With the top unit giving no ad, the replacement has to come from the next tier, med#1.
  InterstitialWaterfallSimulator::NoFillAdUnitIds = {"inter_high"};
  Drive("clock +4000");
  Ads().ShowInterstitialAd(win_inter);
  EXPECT_EQ(LastShowFailure(), "expired");
  // No time passes between the two requests, so this one meets the load that the first one
  // started.
  Ads().ShowInterstitialAd(win_inter);
  EXPECT_EQ(LastShowFailure(), "loading");
  EXPECT_EQ(Reported("ad_request_status").back()["ad_tier"].AsText(), "med#1");
}

TEST_F(AdsTest, AFakedDisplayFailureArrivesAsTheNetworksOwnAndStartsAPass) {
  Start();
  LogHelper::ShowLog = true;
  InterstitialWaterfallSimulator::DisplayFail = true;
  Ads().ShowInterstitialAd(lose_inter);
  // The faked failure takes between 0.2 and 0.4 s, so it is looked for on both sides of that
  // delay.
  RunFor(0.2f);
  EXPECT_TRUE(EventParams("analytics", "ad_show_fail").empty()) << "it takes as long as the network would";
  RunFor(0.2f);
  EXPECT_FALSE(Shown("interstitial_ad"));
  EXPECT_EQ(LastShowFailure(), "display_fail");
  EXPECT_EQ(log.Count("DISPLAY FAIL high#1 code=-4205 AdDisplayFailed"), 1);
  EXPECT_EQ(Ads().InterShownInSession(), 0);

  InterstitialWaterfallSimulator::DisplayFail = false;
  RunFor(0.5f);
  WatchInterstitial();
  EXPECT_EQ(Ads().InterShownInSession(), 1);
}

TEST_F(AdsTest, AForcedShowPassesEveryRuleAndIsNotCounted) {
  Start();
  Ads().OnAddNewRemoveAd(-1);
  // Leaves the loaded ad too old for a normal show. The forced one has to get past that as well as
  // the permanent removal.
  Drive("clock +4000");
  const Task<bool> first = Ads().ForceShowInterstitialAd();
  // A second forced show is refused at once while the first is still open. The first task ends
  // only when its ad is gone.
  EXPECT_FALSE(Await(Ads().ForceShowInterstitialAd()));
  Drive("until interstitial_ad 1\n gone interstitial_ad");
  EXPECT_TRUE(first.IsDone());
  EXPECT_EQ(Saved().InterShownInDay(), 0);
}

}  // namespace
}  // namespace zv
