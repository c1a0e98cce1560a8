/*
 * Checks what the trackers hand to the analytics, user property, attribution and ads sinks, and
 * when. The tests log through static tracker calls, let frames pass with Step or pause the engine,
 * and then compare the text lines from Take, which also empties that sink. Since the queue sends
 * one event a frame, a check made too soon finds fewer lines than were logged. TrackingServiceTest
 * initialises a service first and covers the saved counts of interstitials, days and purchases.
 */
#include "analytics/analytics_test.h"
#include "analytics/applovin_tracker.h"
#include "analytics/attribution/apps_flyer_service.h"
#include "analytics/firebase_updater.h"
#include "analytics/tracking/tracking_data_repository.h"
#include "analytics/tracking/tracking_service.h"
#include "campaign/boosters/booster_data_repository.h"
#include "campaign/money/money_service.h"
#include "core/log/log_helper.h"
#include "core/messenger/world_messenger.h"
#include "core/time/new_day_message.h"
#include "platform/ads/ad_info.h"
#include "playerdata/services/player_service.h"
#include "support/record_fixture.h"

namespace zv {
namespace {

using Tracker = FirebaseTracker;
using TrackerTest = AnalyticsTest;

// Two of the figures matter for their text form: 0.25 is exact in binary and prints as it stands,
// and 1999 ms comes out as a response time of 1, since part seconds are cut off and not rounded.
const AdInfo kAd{.adUnitIdentifier = "unit",
                 .adFormat = "INTER",
                 .networkName = "net",
                 .placement = "win_inter",
                 .revenue = 0.25,
                 .latencyMillis = 1999};

// The forced ad_show is logged last yet goes out first, before any frame has run. Then a and b
// leave with one Step each, and the pause sends c and d together.
TEST_F(TrackerTest, QueuedEventsLeaveOneAFrameBehindForcedOnesAndAllOnPause) {
  for (const char* name : {"a", "b", "c", "d"}) Tracker::LogEvent(name);
  Tracker::LogAdShow(AdType::inter, &kAd);
  EXPECT_EQ(Take("analytics"), Lines{R"(ad_show {"ad_network":"net","placement":"win_inter","ad_type":"inter"})"});
  Step();
  EXPECT_EQ(Take("analytics"), Lines{"a {}"});
  Step();
  EXPECT_EQ(Take("analytics"), Lines{"b {}"});
  engine.SetPaused(true);
  EXPECT_EQ(Take("analytics"), (Lines{"c {}", "d {}"}));
}

TEST_F(TrackerTest, AFailingEventIsLostAndTheOthersStillGo) {
  // The flag true sends at once, so the throw happens inside this call. It has to be caught there,
  // even though an int carries no message, or the exception would end the test here.
  Tracker::LogEvent([] { throw 7; }, true);
  EXPECT_EQ(log.Count("unknown error"), 1);

  Tracker::LogEvent("a");
  Tracker::LogEvent([] { throw std::runtime_error("service down"); }, false);
  Tracker::LogEvent("b");
  Tracker::LogEvent("c");
  // The pause sends a and then meets the throwing event, which ends the flush and surfaces as an
  // uncaught error. That event is already off the queue by then, so b and c stay queued and follow
  // at one a frame.
  engine.SetPaused(true);
  EXPECT_EQ(Take("analytics"), Lines{"a {}"});
  const std::vector<std::string> uncaught = log.TakeUncaught();
  ASSERT_EQ(uncaught.size(), 1u);
  EXPECT_TRUE(uncaught[0].contains("service down"));
  Step();
  EXPECT_EQ(Take("analytics"), Lines{"b {}"});
  Step();
  EXPECT_EQ(Take("analytics"), Lines{"c {}"});
}

/// Logs an event from its quit hook, which runs after the queue's.
class LateReporter final : public Component {
  void OnAppQuit() override { Tracker::LogEvent("late"); }
};

// Leaving the inner block ends the engine and runs the quit hooks, while the device outlives it so
// that its data folder can still be read. The event too_early is lost because no updater exists
// yet. No frame runs, so first and second wait until the quit, and late still arrives although the
// queue's own hook has run by then.
TEST(TrackerQuit, SendsAllThatIsQueued) {
  const TestDevice device;
  {
    Engine engine;
    Tracker::LogEvent("too_early");
    FirebaseUpdater::CreateInstance();
    engine.PersistentScene().AddChild("reporter").Add<LateReporter>();
    Tracker::LogEvent("first");
    Tracker::LogEvent("second");
  }
  std::vector<std::string> names;
  for (const Value& event : ReadEvents(device.platform.DataDir())) names.push_back(event["name"].AsText());
  EXPECT_EQ(names, (std::vector<std::string>{"first", "second", "late"}));
}

TEST_F(TrackerTest, DeveloperModeMutesEventsButNotUserProperties) {
  Take("user_property");
  // The switch is on so that the app_open line can be counted at the end: the tracker still writes
  // to the log while nothing reaches the ads sink.
  LogHelper::ShowLog = true;
  PlayerService::IsCheating = true;
  Tracker::LogEvent("queued");
  Tracker::LogAdsImpression(&kAd);
  AppsFlyerService::LogEventAdComplete(AdType::inter, kAd);
  AppsFlyerService::LogWinLevelUnlockHome();
  ApplovinTracker::LogAppOpen();
  Tracker::SetLocalNotifyUserProperty(LocalNotifyStatus::TRUE);
  // A queued event needs a frame to go out. Without these steps the empty analytics sink would
  // prove nothing, as the event might merely be waiting.
  Step(3);
  for (const char* sink : {"analytics", "attribution", "ads"}) EXPECT_EQ(Take(sink), Lines{}) << sink;
  EXPECT_EQ(Take("user_property"), Lines{R"(local_noti {"value":"TRUE"})"});
  EXPECT_EQ(log.Count("ApplovinTracker: app_open"), 1);
}

TEST_F(TrackerTest, BalancesAreRefreshedBeforeEachEventOnceTheDataHasLoaded) {
  Start();
  SetLevel(37);
  Take("user_property");
  Tracker::SetPreFetchUserProperties();
  // No balance goes out with this event, because FirstSetUserProperties has not been called yet.
  // The four lines below come from the pre-fetch call alone.
  Tracker::LogEvent("early");
  Step();
  EXPECT_EQ(Take("user_property"), (Lines{R"(max_level {"value":"37"})", R"(iap_count {"value":"0"})",
                                          R"(rewarded_count {"value":"0"})", R"(inter_count {"value":"0"})"}));

  Tracker::FirstSetUserProperties();
  Tracker::LogAdsImpression(&kAd);
  // Drops the properties set so far, so that the next check sees only what changes from here on.
  Take("user_property");
  Tracker::LogEvent("later");
  // Both values change after the event is logged and before it leaves, so 5 and 77 show that the
  // balances are read at sending time. Properties that kept their value are not sent again, which
  // is why just two lines come. SHUFFLE has the value 1, hence booster_balance_1.
  TrackingService::AddTotalGoldEarn(5);
  RecordFixture::Edit(PlayerDataContext::BoosterData()).BoosterInGame[BoosterType::SHUFFLE] = 77;
  Step();
  EXPECT_EQ(Take("user_property"), (Lines{R"(coin_total {"value":"5"})", R"(booster_balance_1 {"value":"77"})"}));
}

// Neither Start nor SetLevel is called, so these are the figures of a player without any progress.
TEST_F(TrackerTest, AFirstStartTargetsLevelOneAndNoPurchasesOrAds) {
  Take("user_property");
  Tracker::SetPreFetchUserProperties();
  EXPECT_EQ(Take("user_property"), (Lines{R"(max_level {"value":"1"})", R"(iap_count {"value":"0"})",
                                          R"(rewarded_count {"value":"0"})", R"(inter_count {"value":"0"})"}));
}

TEST_F(TrackerTest, ParametersComeInOrderAndOnlyWhenTheyApply) {
  // The values are picked to show the conversions. 4'000'000'000 is past the signed 32-bit limit
  // of 2'147'483'647 and must come out whole, 61.9 seconds become 61, and OUT_GAME is written as
  // -1. The boosters lead the parameters and keep the order given here, booster_1 before
  // booster_0.
  Tracker::LogLevelEnd({.levelId = 7,
                        .levelIndex = 8,
                        .levelVersion = 4'000'000'000,
                        .attemptCount = 2,
                        .status = EndGameStatus::OUT_GAME,
                        .playTime = 61.9f,
                        .boostersUsed = {{BoosterType::SHUFFLE, 1}, {BoosterType::UNDO, 2}},
                        .reviveTime = 3,
                        .unsolvedItem = 4,
                        .totalItems = 5,
                        .move = 6});
  ResourceEvent change{.resourceType = ResourceType::booster,
                       .resourceId = 1,
                       .source = "s",
                       .sourceId = "i",
                       .value = 2,
                       .remainingValue = 9};
  // The placement is not set yet, so this line has no such key. The next two calls share a
  // placement, but only the spend event writes it; the buy event puts its own source_detail before
  // the balance instead.
  Tracker::LogResource(change);
  change.placement = "p";
  Tracker::LogSpendResource(change);
  Tracker::LogBuyResource(change, "d");
  Tracker::LogBoosterClickedCoin(BoosterType::UNDO, "3_3", true, BoosterClickSource::path_counter);
  // The source key depends on the position argument: start passes none and has no such key,
  // purchase passes shop and has it.
  Tracker::LogBattlePassEvent(BattlePassAction::start, 0);
  Tracker::LogBattlePassEvent(BattlePassAction::purchase, 4, ProductPosition::shop);
  Tracker::LogWinStreakRewardClaimed(2, DateTime(2026, 1, 5, 14, 3, 9));
  Tracker::LogPopupShow("", "gdpr");
  // The third argument decides whether the source key is written: two arguments leave it out,
  // three put it in.
  Tracker::LogPopupShow("", "gdpr", "");
  // A missing placement is written as null here, and the key is not dropped.
  Tracker::LogAdCondition(AdType::banner, std::nullopt);
  // Without ad info nothing is sent, so the fourteen calls of this test give thirteen lines.
  Tracker::LogAdRequestStatusSuccess(AdType::inter, nullptr);
  Tracker::LogAdRequestStatusSuccess(AdType::inter, &kAd, "high");
  // 300 ms come out as a response time of 0. The failure line ends with the name of the error and
  // lacks the value and ad_tier keys of the success line.
  Tracker::LogAdRequestStatusFail(AdType::rewarded, {.code = AdErrorCode::NoFill, .latencyMillis = 300});
  engine.SetPaused(true);

  const std::string item = R"({"item_category":4,"item_id":1,"source":"s","source_id":"i","value":2,)";
  const std::string levelEnd =
      R"(level_end {"booster_1":1,"booster_0":2,"level_id":7,"level_index":8,"level_version":4000000000,"status":-1,)"
      R"("playtime":61,"revive":3,"attempt":2,"unsolved_items":4,"total_items":5,"move":6})";
  const std::string adFound =
      R"(ad_request_status {"ad_network":"net","ad_type":"inter","placement":"win_inter","response_time":1,)"
      R"("status":"success","error":"","value":0.25,"ad_tier":"high"})";
  const std::string adMissing =
      R"(ad_request_status {"ad_network":"","ad_type":"rewarded","placement":"","response_time":0,"status":"fail",)"
      R"("error":"NoFill"})";
  const Lines expected = {
      levelEnd,
      "earn_resource " + item + R"("value_balance":9})",
      "spend_resource " + item + R"("value_balance":9,"placement":"p"})",
      "buy_resource " + item + R"("source_detail":"d","value_balance":9})",
      R"(booster_clicked_coin {"booster_id":0,"level":"3_3","status":1,"placement":"path_counter"})",
      R"(battle_pass {"action":"start","battle_pass_level":0})",
      R"(battle_pass {"action":"purchase","source":"shop","battle_pass_level":4})",
      R"(winstreak_reward_claimed {"milestone_id":2,"event_instace_date":"2026-01-05 14:03:09"})",
      R"(popup_show {"level":"","popup_name":"gdpr"})",
      R"(popup_show {"level":"","popup_name":"gdpr","source":""})",
      R"(ad_condition {"ad_type":"banner","placement":null})",
      adFound,
      adMissing};
  EXPECT_EQ(Take("analytics"), expected);
}

TEST_F(TrackerTest, TheAdNetworkAndAttributionHearOfAdsAndResources) {
  // These two calls come before Start, so reporting to the ads sink does not depend on it. Booster
  // 0 is written by name, as booster_UNDO, and the amount as text.
  ApplovinTracker::LogAdView(AdType::banner, std::nullopt);
  ApplovinTracker::LogVirtualResourceTransaction(ResourceType::booster, 0, -1);
  Start();
  // The money service reports its own changes, a gain of 500 as "500" and a loss of 100 as "-100".
  // No Step is needed, as these lines do not wait for a frame.
  MoneyService::AddMoney(MoneyType::coin, 500);
  MoneyService::SubMoney(MoneyType::coin, 100);
  EXPECT_EQ(Take("ads"), (Lines{R"(ad_view {"ad_type":"banner","ad_placement":null})",
                                R"(virtual_resource_transaction {"resource_type":"booster_UNDO","value":"-1"})",
                                R"(virtual_resource_transaction {"resource_type":"coin","value":"500"})",
                                R"(virtual_resource_transaction {"resource_type":"coin","value":"-100"})"}));

  AppsFlyerService::LogEventAdComplete(AdType::inter, kAd);
  const Lines sent = Take("attribution");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_TRUE(sent[0].starts_with("ad_revenue "));
  EXPECT_EQ(sent[1],
            R"(af_ad_complete {"ad_network":"net","ad_type":"inter","ad_location":"win_inter","revenue":"0.25"})");
  EXPECT_EQ(sent[2], "af_inter {}");
  // A banner gives two lines where the interstitial gave three, as it has no counterpart to
  // af_inter.
  AppsFlyerService::LogEventAdComplete(AdType::banner, kAd);
  EXPECT_EQ(Take("attribution").size(), 2u);
}

// Starts the game data before it initialises the service. The tests then count through static
// calls, while the service member lives for the whole test and so can still react to a
// NewDayMessage.
class TrackingServiceTest : public AnalyticsTest {
 protected:
  TrackingServiceTest() {
    Start();
    Await(service.Initialize());
  }

  /// 'i' is a paid interstitial, and 'p' a return to play.
  Lines Play(std::string_view steps) {
    // Drops earlier lines, such as the af_day_first_open that initialising sends, so that the
    // result holds only what the steps cause. In the loop any letter other than i counts as a
    // return to play.
    Take("attribution");
    for (const char step : steps) {
      step == 'i' ? TrackingService::IncreaseInter() : TrackingService::CheckSendAfInterResumeGameplay();
    }
    return Take("attribution");
  }

  TrackingService service;
};

TEST_F(TrackingServiceTest, TheFirstTwoInterstitialsAreReportedOnReturningToPlay) {
  LogHelper::ShowLog = false;
  // The first p has no interstitial to report. The first i and p send event 1, the extra p sends
  // nothing, the next i and p send event 2, and the last pair comes too late to be reported.
  EXPECT_EQ(Play("pippipip"), (Lines{"af_inter_1_resume_gameplay {}", "af_inter_2_resume_gameplay {}"}));
  // The attribution service writes to the engine log itself, whatever the game's log switch says.
  EXPECT_EQ(log.Count("Send inter 1"), 1);
  EXPECT_EQ(log.Count("Send inter 2"), 1);
}

TEST_F(TrackingServiceTest, TwoInterstitialsInARowCountAsOne) {
  // Both interstitials come before the first return, which sends event 1. The second p has nothing
  // new to report, and the closing i and p send nothing either, so event 2 does not appear in this
  // sequence.
  EXPECT_EQ(Play("iippip"), Lines{"af_inter_1_resume_gameplay {}"});
}

TEST_F(TrackingServiceTest, ALaterRunReportsOnlyEachNewDay) {
  EXPECT_EQ(Take("attribution"), Lines{"af_day_first_open {}"});
  // Initialising again stands for a later run on the same day. The day is already reported, and
  // the interstitial reports are over even though the first run sent none.
  Await(service.Initialize());
  EXPECT_EQ(Take("attribution"), Lines{});
  EXPECT_EQ(Play("ipip"), Lines{});

  // Moving the saved time back by a day makes today count as new without touching the clock. The
  // message then gets the service to report it.
  RecordFixture::Edit(PlayerDataContext::TrackingData()).TimeRefresh =
      PlayerDataContext::TrackingData().TimeRefresh().AddDays(-1);
  WorldMessenger::Pub<NewDayMessage>();
  EXPECT_EQ(Take("attribution"), Lines{"af_day_first_open {}"});
}

TEST_F(TrackingServiceTest, PurchasesAreSavedWithTheirLevelAndInWholeCents) {
  SetLevel(37);
  TrackingService::IncreaseIAP();
  // The negative price is left out. 0.99f is really about 0.99000001, so the exact match with 2.98
  // below holds only because the total is kept in cents: 99 + 199 = 298.
  for (const float price : {0.99f, 1.99f, -5.0f}) TrackingService::AddIAPRevenue(price);
  const Value saved = OnDevice("player_tracking");
  EXPECT_EQ(saved["IAPPurchaseLevels"], Value::List({37}));
  EXPECT_EQ(saved["TotalIAPRevenue"].AsDouble(), 2.98);
  EXPECT_EQ(Take("user_property").back(), R"(iap_count {"value":"1"})");
}

}  // namespace
}  // namespace zv
