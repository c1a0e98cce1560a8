/*
 * Tests the conversion data request and the purchase report over HTTP, against a loopback server
 * whose reply each test sets. The fixture puts that server's address and a token into the
 * settings. The tests then wait for log lines, check the request that was sent, and read what
 * reached the preferences and the event sinks. The last test uses the plain analytics fixture
 * instead, where the local back end answers.
 */
#include <fstream>
#include <limits>
#include <mutex>

#include "analytics/analytics_test.h"
#include "analytics/attribution/apps_flyer_conversion_data_sync.h"
#include "analytics/attribution/apps_flyer_service.h"
#include "analytics/attribution/reporting.h"
#include "core/log/log_helper.h"
#include "platform/ads/ads_sdk.h"
#include "platform/analytics/attribution_sdk.h"
#include "platform/store/store_product.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "support/loopback_server.h"

namespace zv {
namespace {

const StoreProduct kProduct{.storeSpecificId = "coin_pack_1", .localizedPrice = 0.99, .isoCurrencyCode = "USD"};

/// A real server that gives the reply last set, and at first none at all.
class ReportServer {
 protected:
  void Reply(std::string body) {
    // The reply is written here by the test and read by the server's handler, so both take the
    // lock.
    const std::lock_guard lock(_mutex);
    _reply = {.status = kHttpOk, .body = std::move(body)};
  }

 private:
  std::mutex _mutex;
  WebResponse _reply = LoopbackServer::NeverAnswer();

 protected:
  // Declared after the mutex and the reply, which its handler uses: members are destroyed in
  // reverse order, so both outlive the server.
  LoopbackServer server{[this](const WebRequest&) {
    const std::lock_guard lock(_mutex);
    return _reply;
  }};
};

// `ReportServer` has to be the first base: the server must exist before its address goes into the
// settings for `AnalyticsTest`.
class ReportsTest : protected ReportServer, public AnalyticsTest {
 protected:
  ReportsTest()
      : AnalyticsTest(
            fmt::format(R"({{"conversionReportUrl": "{0}", "purchaseReportUrl": "{0}", "clientToken": "s3cret"}})",
                        server.Address())) {
    LogHelper::ShowLog = true;
  }
  // Checked after each test of this fixture: the client token must not appear in the log.
  ~ReportsTest() override { EXPECT_EQ(log.Count("s3cret"), 0); }

  // Counts all matching lines so far, not just new ones, so a caller that repeats a line has to
  // raise `times`.
  void RunUntilLogged(std::string_view text, int times = 1) {
    ASSERT_TRUE(Await(WaitUntilOrTimeout([&] { return log.Count(text) >= times; }, 50))) << text;
  }
  /// Checks the one request that has come, and gives its body.
  std::string BodySentTo(std::string_view path) const {
    // `at` throws when no request has come, which fails the test.
    const WebRequest request = server.Requests().at(0);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(request.method, HttpMethod::Post);
    EXPECT_EQ(request.path, path);
    EXPECT_EQ(request.Header("Authorization"), "Bearer s3cret");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    return request.body;
  }

  AppsFlyerConversionDataSync sync;
};

TEST_F(ReportsTest, AnOrganicInstallGetsASecondOpinionAfterFiveSeconds) {
  Reply(
      R"({"code": 0, "data": {"conversionData": {"af_status": "Non-organic", "af_adset": "set", "af_adset_id": 42}}})");
  platform.Prefs().SetString("campaign", "kept");
  sync.Send(R"({"af_status": "Organic"})");
  // This second answer must not lead to another request: `BodySentTo` below expects exactly one.
  sync.Send(R"({"af_status": "Non-organic"})");
  EXPECT_TRUE(sync.IsDone());
  MFirebaseRemoteConfig::ReapplyCampaign();
  // Just short of five seconds, so the request must not have started, although `IsDone` is already
  // true.
  RunFor(4.9f);
  EXPECT_EQ(log.Count("Sending conversion data request"), 0);

  RunUntilLogged("Đã cập nhật attribution (source=backend)");
  EXPECT_EQ(BodySentTo("/api/v1/appsflyer/conversion-data"),
            fmt::format(R"({{"userId":"{}","gameId":"com.zizovaza.game","appsflyerUserId":"{}"}})",
                        FirebaseService::GetPlayerId(), platform.Attribution().InstallId()));
  // The reply's `af_adset` and `af_adset_id` are stored as `adset` and `adgroup_id`, with the
  // number 42 as text. It has no campaign, so the earlier value stays.
  const std::pair<const char*, const char*> stored[] = {
      {"af_status", "Non-organic"}, {"adset", "set"}, {"adgroup_id", "42"}, {"campaign", "kept"}};
  for (const auto& [key, value] : stored) EXPECT_EQ(platform.Prefs().GetString(key), value);
  Step();
  EXPECT_TRUE(Take("analytics").at(0).ends_with(R"("campaign_applied":0})"));
}

TEST_F(ReportsTest, ABadSecondOpinionStoresNothing) {
  // Pairs each reply with the log line it must cause. They run from text that is no JSON object,
  // through a missing code, which is logged as -1, to data that is empty or gives no usable
  // status.
  const std::pair<const char*, const char*> cases[] = {
      {"<html>", "Không parse được response"},
      {"", "Không parse được response"},
      {"null", "Không parse được response"},
      {"[1]", "Không parse được response"},
      {R"({"data": {"af_status": "Organic"}})", "Server trả code -1"},
      {R"({"code": 0, "data": []})", "Response không có data."},
      {R"({"code": 0, "data": {"af_status": "Organic", "error_reason": "soon"}})", "Chưa có attribution, bỏ qua: soon"},
      {R"({"code": 0, "data": {"campaign": "x"}})", "không có af_status"}};
  for (const auto& [reply, line] : cases) {
    // Four of the cases share one line, so each waits for one more than there were before.
    const int before = log.Count(line);
    Reply(reply);
    sync.Send("not json");
    RunUntilLogged(line, before + 1);
    Step();
  }
  EXPECT_TRUE(sync.IsDone());
  EXPECT_FALSE(platform.Prefs().HasKey("af_status") || platform.Prefs().HasKey("campaign"));
}

TEST_F(ReportsTest, AWaitTooLongToCountIsReportedAsTheLongestThereIs) {
  const double start = Time::Now(TimeMode::Real);
  Time::Skip(1.5);
  EXPECT_EQ(MillisecondsSince(start), 1500);
  // 2,592,000 seconds are 2,592,000,000 milliseconds, more than the 2,147,483,647 that a 32-bit
  // `int` can hold, so the result stops at the maximum.
  constexpr double kMonth = 30.0 * 24 * 3600;
  Time::Skip(kMonth);
  EXPECT_EQ(MillisecondsSince(start), std::numeric_limits<int>::max());
}

TEST_F(ReportsTest, AnOpenThroughACampaignsLinkIsTold) {
  std::vector<std::string> opened, failed;
  const auto openWith = [&](std::string_view link) {
    // The local back end's file stands for the link that opened the app, and is written before
    // `Init` and `Start`.
    std::ofstream(platform.Backend().Folder() / "app_open_attribution.json") << link;
    platform.Attribution().Init(
        "key", "",
        {.onSuccess = [](std::string_view) {},
         .onFail = [](std::string_view) {},
         .onAppOpenAttribution = [&](std::string_view data) { opened.emplace_back(data); },
         .onAppOpenAttributionFailure = [&](std::string_view error) { failed.emplace_back(error); }});
    platform.Attribution().Start();
    RunFor(1);
  };
  openWith(R"({"deep_link_value": "spring"})");
  EXPECT_EQ(opened, std::vector<std::string>{R"({"deep_link_value": "spring"})"});
  openWith("<html>");
  // Still one from the first link: the unreadable one goes only to the failure callback.
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(failed.size(), 1u);
}

TEST_F(ReportsTest, WithoutAPlayerIdNothingIsAsked) {
  FirebaseService::SignOut();
  sync.Send("");
  // The wait for a player id is still on after 29 seconds and over by 31, and ends without a
  // request.
  RunFor(29);
  EXPECT_FALSE(sync.IsDone());
  RunFor(2);
  EXPECT_TRUE(sync.IsDone());
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ReportsTest, ASilentServerHarmsNeitherReport) {
  sync.Send("");
  AppsFlyerService::LogEventPurchase(kProduct, "token", "order");
  Step(5);
  EXPECT_FALSE(sync.IsDone());
  Time::Skip(21);
  // One line for each of the two reports.
  RunUntilLogged("Network Error", 2);
  Step();
  // A failed request still counts as done, so that nothing waits on it for ever.
  EXPECT_TRUE(sync.IsDone());
  EXPECT_EQ(Take("attribution"), Lines{});
}

TEST_F(ReportsTest, AnAcceptedPurchaseIsReportedEvenInDeveloperMode) {
  // Price, currency and ids differ from those of the product and the call, so that the event below
  // shows which it used: 0.7 EUR from the reply, not 0.99 USD. `isSandbox` selects the sandbox
  // names for the event and its revenue.
  Reply(R"({"code": 0, "data": {"status": "valid", "sentAppsflyerClient": true, "isSandbox": true, "price": 0.7,
            "currency": "EUR", "uniquePurchaseId": "t", "orderId": "o", "productId": "p"}})");
  PlayerService::IsCheating = true;
  // Shows up in the body as the three false values of `consentData`.
  platform.Ads().SetUserConsent(false);
  AppsFlyerService::LogEventPurchase(kProduct, "token", "order");
  RunUntilLogged("Sending purchase event");

  // Compared in pieces, because the user id and the device's details between them are not fixed
  // here.
  const std::string body = BodySentTo("/api/v1/iap/invoices/verify");
  EXPECT_TRUE(body.starts_with(R"({"platform":"android","gameId":"com.zizovaza.game","isSandbox":true,"userId":)"))
      << body;
  EXPECT_TRUE(body.contains(R"("productId":"coin_pack_1","uniquePurchaseId":"token","price":0.99,"currency":"USD",)"
                            R"("orderId":"order","additionalData":"","os":)"))
      << body;
  EXPECT_TRUE(body.ends_with(R"("adId":"","oaid":"","idfv":"","att":0})")) << body;
  EXPECT_EQ(ParseJson(body)["consentData"].AsText(),
            R"({"manual":{"gdpr_applies":false,"ad_user_data_enabled":false,"ad_personalization_enabled":false}})");
  EXPECT_EQ(Take("attribution"),
            Lines{R"(af_purchase_sandbox {"af_revenue_sandbox":"0.7","af_currency":"EUR",)"
                  R"("af_purchase_token":"t","af_order_id":"o","af_content_id":"p","af_quantity":"1"})"});
}

TEST_F(ReportsTest, ARefusedPurchaseIsNotReported) {
  int failures = 0;
  // Each reply must add one failure line. The fifth has a status other than valid and no code; the
  // last looks valid but carries code 7, so good data alone is not enough.
  for (const char* reply :
       {"<html>", "", "null", R"({"data": 3})", R"({"data": {"status": "fake", "sentAppsflyerClient": true}})",
        R"({"code": 7, "data": {"status": "valid", "sentAppsflyerClient": true}})"}) {
    Reply(reply);
    AppsFlyerService::LogEventPurchase(kProduct, "token", "order");
    RunUntilLogged("response FAIL", ++failures);
  }
  EXPECT_EQ(Take("attribution"), Lines{});
}

TEST_F(AnalyticsTest, TheLocalBackEndAnswersBothReports) {
  std::ofstream(platform.Backend().Folder() / "conversion_report.json") << R"({"af_status": "Non-organic"})";
  AppsFlyerConversionDataSync::Instance().Send("");
  // The same token is sent twice, but only one event is expected below, and the repeat must not
  // log a failure.
  for (int times = 0; times < 2; ++times) AppsFlyerService::LogEventPurchase(kProduct, "token", "order");
  Step(5);
  EXPECT_EQ(platform.Prefs().GetString("af_status"), "Non-organic");
  EXPECT_EQ(Take("attribution"),
            Lines{R"(af_purchase {"af_revenue":"0.99","af_currency":"USD","af_purchase_token":"token",)"
                  R"("af_order_id":"order","af_content_id":"coin_pack_1","af_quantity":"1"})"});
  EXPECT_EQ(log.Count("FAIL"), 0);
}

}  // namespace
}  // namespace zv
