/*
 * Settles where an install came from and tells start-up when to stop waiting. `Send` reads the
 * SDK's answer: a non-organic one goes straight to `ApplyAttribution`, which stores and reports
 * it. Any other answer starts `AskBackEnd`, which waits for a player id, posts a request and
 * passes a usable reply to the same `ApplyAttribution`. Both routes end in `MarkDone`, whether or
 * not an attribution was found.
 */
#include "analytics/attribution/apps_flyer_conversion_data_sync.h"

#include "analytics/attribution/apps_flyer_purchase_net_revenue.h"
#include "analytics/attribution/apps_flyer_service.h"
#include "analytics/attribution/reporting.h"
#include "analytics/firebase_tracker.h"
#include "core/log/log_helper.h"
#include "core/types/attribution_keys.h"
#include "engine/base/process_state.h"
#include "engine/base/scope_exit.h"
#include "engine/serial/json.h"
#include "engine/values/text.h"
#include "platform/analytics/attribution_sdk.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/web/report_paths.h"
#include "playerdata/auth/player_auth_service.h"
#include "remoteconfig/m_firebase_remote_config.h"

namespace zv {
namespace {

using namespace attribution_key;

using Sync = AppsFlyerConversionDataSync;

constexpr LogCategory kLog{Sync::LOG_CATEGORY};

/// What our conversion-data service is asked.
struct ConversionDataRequest {
  std::string userId;
  std::string gameId;
  std::string appsflyerUserId;

  static constexpr auto Fields =
      std::tuple{Field{"userId", &ConversionDataRequest::userId}, Field{"gameId", &ConversionDataRequest::gameId},
                 Field{"appsflyerUserId", &ConversionDataRequest::appsflyerUserId}};
};

/// The first of the keys' values that is not empty, as text.
std::string GetString(const Value& node, std::initializer_list<std::string_view> keys) {
  for (const std::string_view key : keys) {
    const Value& value = node[key];
    if (value.IsNil()) continue;
    // A value that is not text is written as JSON, so the number 0 becomes "0" and counts as
    // filled. `ApplyConversionData` relies on this to read `code`.
    if (std::string text = value.IsText() ? value.AsText() : WriteJson(value); !text.empty()) return text;
  }
  return {};
}

/// Nil, with an error line, for anything but a JSON object.
Value ParseObject(std::string_view json, std::string_view what) {
  try {
    // `AsMap` stays inside the try, so valid JSON that is not an object, such as a list, is
    // reported like a syntax error.
    return ParseJson(json).AsMap();
  } catch (const SerialError& error) {
    LogHelper::LogErrorFormat(kLog, "Không parse được {}: {}", what, error.what());
    return {};
  }
}

// The status is written each time, the other values only when present, so an empty one leaves the
// earlier stored value in place. The stored status is also what makes `AppsFlyerListener` ignore
// later conversion data.
void StoreAttribution(const Value& node, std::string_view afStatus) {
  Preferences& prefs = Platform::Get().Prefs();
  const auto storeUnlessEmpty = [&](std::string_view key, const std::string& value) {
    if (!value.empty()) prefs.SetString(key, value);
  };
  prefs.SetString(kStatus, afStatus);
  storeUnlessEmpty(kMediaSource, GetString(node, {kMediaSource}));
  storeUnlessEmpty(kCampaign, GetString(node, {kCampaign}));
  // The second key is a fallback, read only when the first is missing or empty.
  storeUnlessEmpty(kAdSet, GetString(node, {kAdSet, "af_adset"}));
  storeUnlessEmpty(kAdGroupId, GetString(node, {kAdGroupId, "af_adset_id"}));
  prefs.Save();
}

/// False, storing nothing, when the data has no status.
bool ApplyAttribution(const Value& node, std::string_view source) {
  const std::string afStatus = GetString(node, {kStatus});
  if (afStatus.empty()) {
    LogHelper::LogWarningFormat(kLog, "Conversion data ({}) không có af_status, bỏ qua.", source);
    return false;
  }
  StoreAttribution(node, afStatus);
  FirebaseTracker::SetAttributionUserProperties();

  // Counted from `AppsFlyerService::Initialize`, so for a back-end answer it includes the organic
  // delay and the wait for the player id.
  const int durationMs = MillisecondsSince(AppsFlyerService::InitTime);
  const bool campaignApplied = !MFirebaseRemoteConfig::IsCampaignLocked();
  FirebaseTracker::LogAfConversionData(source, afStatus, durationMs, campaignApplied);
  // The log line reads the stored values back, so it can show an older media source or campaign
  // that this data did not replace.
  const Preferences& prefs = Platform::Get().Prefs();
  LogHelper::LogFormat(kLog,
                       "Đã cập nhật attribution (source={}): af_status={}, media_source={}, campaign={}, "
                       "duration={}ms, campaign_applied={}",
                       source, afStatus, prefs.GetString(kMediaSource), prefs.GetString(kCampaign), durationMs,
                       campaignApplied);
  return true;
}

void ApplyConversionData(std::string_view body) {
  const Value reply = ParseObject(body, "response");
  if (reply.IsNil()) return;
  // Only an explicit 0 passes. A missing or unreadable code becomes -1 and is refused like any
  // other error code.
  if (const int code = ParseInt(GetString(reply, {"code"})).value_or(-1); code != 0) {
    LogHelper::LogErrorFormat(kLog, "Server trả code {0}: {1} - {2}", code, GetString(reply, {"message"}),
                              GetString(reply, {"error"}));
    return;
  }
  const Value& data = reply["data"];
  if (!data.IsMap()) {
    LogHelper::LogError(kLog.name, "Response không có data.");
    return;
  }
  // The attribution may be nested under `conversionData` or lie directly in `data`; both shapes
  // are accepted.
  const Value& node = data["conversionData"].IsMap() ? data["conversionData"] : data;
  // Nothing is stored here, so the listener still accepts a later callback of the SDK.
  if (const std::string reason = GetString(node, {"error_reason"}); !reason.empty()) {
    LogHelper::LogWarningFormat(kLog, "Chưa có attribution, bỏ qua: {}", reason);
    return;
  }
  ApplyAttribution(node, "backend");
}

// Reads the player id when it runs, so it must come after the wait in `AskBackEnd`. A network
// failure is logged and not retried.
Task<> RequestConversionData() {
  const std::string json = ToJson(ConversionDataRequest{.userId = PlayerAuthService::GetPlayerId(),
                                                        .gameId = std::string(AppsFlyerPurchaseNetRevenue::GameId()),
                                                        .appsflyerUserId = Platform::Get().Attribution().InstallId()});
  LogHelper::LogFormat(kLog, "Sending conversion data request: {}", json);
  const WebResponse response = co_await PostReport(
      OutsideService::ConversionReport, Platform::Get().GetSettings().ConversionReportUrl, kConversionReportPath, json);
  if (!response.Succeeded()) {
    LogHelper::LogErrorFormat(kLog, "Network Error: {}", response.error);
    co_return;
  }
  LogHelper::LogFormat(kLog, "Response: {}", response.body);
  ApplyConversionData(response.body);
}

bool HasPlayerId() { return !PlayerAuthService::GetPlayerId().empty(); }

}  // namespace

AppsFlyerConversionDataSync& AppsFlyerConversionDataSync::Instance() {
  static const Owned<AppsFlyerConversionDataSync> instance;
  return *instance;
}

void AppsFlyerConversionDataSync::Send(std::string_view conversionData) {
  if (_isSending) return;
  const Value data = conversionData.empty() ? Value() : ParseObject(conversionData, "conversion data SDK");
  const std::string afStatus = GetString(data, {kStatus});
  // An absent status matches neither constant, so empty or unreadable data also goes to the back
  // end, but without the organic delay.
  if (EqualsIgnoreCase(afStatus, NON_ORGANIC_STATUS) && ApplyAttribution(data, "SDK")) return MarkDone();
  AskBackEnd(EqualsIgnoreCase(afStatus, ORGANIC_STATUS)).Forget();
}

Task<> AppsFlyerConversionDataSync::AskBackEnd(bool isOrganic) {
  _isSending = true;
  // Runs on every way out, a timeout or an exception included. Without it `_isSending` would stay
  // set and block each later `Send`, and start-up could go on waiting.
  const ScopeExit finish([this] {
    _isSending = false;
    MarkDone();
  });

  if (isOrganic) {
    // An organic install releases start-up before the delay of 5000 / 1000 = 5 seconds. In the
    // other cases start-up is released only when this task ends, after up to 30 seconds of waiting
    // for the id plus the request itself.
    MarkDone();
    co_await DelayReal(ORGANIC_DELAY_MILLISECONDS / 1000.0f);
  }
  if (co_await WaitUntilOrTimeout(HasPlayerId, WAIT_PLAYER_ID_TIMEOUT_SECONDS, TimeMode::Real)) {
    co_await RequestConversionData();
  } else {
    LogHelper::LogError(kLog.name, "Timeout chờ userId từ Firebase, bỏ qua request.");
  }
}

}  // namespace zv
