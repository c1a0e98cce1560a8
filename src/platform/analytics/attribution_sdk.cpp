/*
 * Records attribution events and set-up calls in the event log, and plays the service's answers
 * back from files. Starting launches a detached task that reaches the service, then reports the
 * conversion data and, if there is a file for it, the link that opened the app. Init must come
 * before the start, because the task calls the receiver stored there, and calling an empty success
 * or failure handler throws.
 */
#include "platform/analytics/attribution_sdk.h"

#include "engine/assets/content_path.h"
#include "engine/base/log.h"
#include "engine/serial/json.h"
#include "engine/serial/serializer.h"
#include "platform/event_log.h"
#include "platform/local/local_backend.h"

namespace zv {
namespace {

constexpr std::string_view kSink = "attribution";
constexpr std::string_view kSetupSink = "attribution_setup";
constexpr char kOrganicInstall[] = R"({"af_status":"Organic"})";

}  // namespace

// The id is derived from the device's, so the same device keeps the same one: "abc" gives
// "install-abc".
AttributionSdk::AttributionSdk(EventLog& events, LocalBackend& backend, std::string_view deviceId)
    : _events(events), _backend(backend), _installId(fmt::format("install-{}", deviceId)) {}

void AttributionSdk::SetCollectImei(bool collect) {
  _events.Record(kSetupSink, "collect_imei", Value::Object({{"enabled", collect}}));
}

// The key and the token are secrets, so only their presence is recorded.

void AttributionSdk::Init(std::string_view developerKey, std::string_view appId, ConversionDataReceiver receiver) {
  _receiver = std::move(receiver);
  _events.Record(kSetupSink, "init", Value::Object({{"has_key", !developerKey.empty()}, {"app_id", appId}}));
}

void AttributionSdk::SetUninstallToken(std::string_view token) {
  _events.Record(kSetupSink, "uninstall_token", Value::Object({{"has_token", !token.empty()}}));
}

void AttributionSdk::Start() {
  _events.Record(kSetupSink, "start");
  DeliverConversionData().Forget();
}

Task<> AttributionSdk::DeliverConversionData() {
  try {
    co_await _backend.Reach(OutsideService::Attribution);
  } catch (const ServiceError& error) {
    _receiver.onFail(error.what());
    // Nothing about a link is told after a failure, even if its file exists.
    co_return;
  }
  // The file's text is passed on unparsed, so the receiver must cope with malformed JSON.
  _receiver.onSuccess(ReadFile(_backend.Folder() / "conversion_data.json").value_or(kOrganicInstall));
  // Without the file neither of the link's callbacks is called.
  if (const auto link = ReadFile(_backend.Folder() / "app_open_attribution.json")) {
    bool readable = false;
    try {
      // Parsed just to choose the callback, since the receiver gets the original text. An array
      // such as [1] parses but is no map, so it goes to the failure callback, as broken JSON does.
      readable = ParseJson(*link).IsMap();
    } catch (const SerialError&) {
      readable = false;
    }
    const auto& tell = readable ? _receiver.onAppOpenAttribution : _receiver.onAppOpenAttributionFailure;
    // These two handlers may be empty, unlike the first two, hence the test.
    if (tell) tell(readable ? std::string_view(*link) : std::string_view("the link's data is not a JSON object"));
  }
}

void AttributionSdk::SendEvent(std::string_view name, const AttributionValues& values) {
  _events.Record(kSink, name, ToValue(values));
}

void AttributionSdk::LogAdRevenue(const AdRevenue& revenue, const AttributionValues& extras) {
  Value params = Value::Object({{"monetization_network", revenue.monetizationNetwork},
                                {"mediation_network", revenue.mediationNetwork},
                                {"currency", revenue.currency},
                                {"revenue", revenue.revenue}});
  // The extras go into the same map as the four fields above, so they should not reuse those
  // names.
  for (const auto& [name, value] : extras) params.Set(name, value);
  _events.Record(kSink, "ad_revenue", std::move(params));
}

void AttributionSdk::WriteLog(std::string_view method, std::string_view text) {
  Log::Info(fmt::format("Attribution {} called with {}", method, text));
}

}  // namespace zv
