#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/task/task.h"
#include "engine/values/ordered_map.h"

namespace zv {

class EventLog;
class LocalBackend;

using AttributionValues = OrderedMap<std::string, std::string>;

/// The kit's callbacks. One of the first two is called, on a frame after the start; the others only when their news
/// comes, and may be left empty.
struct ConversionDataReceiver {
  /// With the JSON that says where the install came from.
  std::function<void(std::string_view)> onSuccess;
  std::function<void(std::string_view)> onFail;
  /// The app was opened through a link of a campaign: with its JSON, or with why it could not be read.
  std::function<void(std::string_view)> onAppOpenAttribution;
  std::function<void(std::string_view)> onAppOpenAttributionFailure;
};

struct AdRevenue {
  std::string monetizationNetwork;
  std::string mediationNetwork;
  std::string currency;
  double revenue = 0;
};

/// The attribution service's kit. The stand-in records in-app events and ad revenue under the sink "attribution", and
/// its set-up under "attribution_setup". Its conversion data is the text of the back end's conversion_data.json;
/// without that file the install is organic. With app_open_attribution.json the app counts as opened through a
/// campaign's link, which is told after the conversion data.
class AttributionSdk {
 public:
  AttributionSdk(EventLog& events, LocalBackend& backend, std::string_view deviceId);

  void SetCollectImei(bool collect);
  void Init(std::string_view developerKey, std::string_view appId, ConversionDataReceiver receiver);
  void Start();
  /// The service's name for this install.
  const std::string& InstallId() const { return _installId; }
  void SetUninstallToken(std::string_view token);

  void SendEvent(std::string_view name, const AttributionValues& values = {});
  void LogAdRevenue(const AdRevenue& revenue, const AttributionValues& extras);
  /// A line of the kit's own log.
  static void WriteLog(std::string_view method, std::string_view text);

 private:
  Task<> DeliverConversionData();

  EventLog& _events;
  LocalBackend& _backend;
  std::string _installId;
  ConversionDataReceiver _receiver;
};

}  // namespace zv
