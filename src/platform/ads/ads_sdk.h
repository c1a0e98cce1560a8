#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/serializer_fwd.h"
#include "engine/values/ordered_map.h"
#include "platform/ads/ads_sdk_configuration.h"
#include "platform/ads/banner_ads.h"
#include "platform/ads/fullscreen_ads.h"

namespace zv {

class EventLog;

/// The parameters of an ad network's event. An entry may be without a value.
using AdEventParams = OrderedMap<std::string, std::optional<std::string>>;

/// The ad network's kit. The stand-in shows placeholders, and records its events under the sink "ads" and its settings
/// under "ads_setup". While the device is offline or the service "ads" fails, nothing loads and nothing can be shown.
class AdsSdk {
 public:
  /// See `PlatformOptions::unattended`.
  AdsSdk(EventLog& events, const OutsideWorld& world, std::string countryCode, bool unattended);

  /// `OnInitialized` follows, with or without a network.
  void Initialize(const std::vector<std::string>& adUnitIds);
  Signal<const AdsSdkConfiguration&> OnInitialized;
  const AdsSdkConfiguration& Configuration() const { return _configuration; }

  /// Nothing until it has been set.
  std::optional<bool> UserConsent() const { return _userConsent; }
  void SetUserConsent(bool consent) { _userConsent = consent; }
  void SetDoNotSell(bool doNotSell);
  void SetVerboseLogging(bool verbose);
  void SetExtraParameter(std::string_view name, std::string_view value);
  void SetInterstitialExtraParameter(std::string_view unitId, std::string_view name, std::string_view value);

  void TrackEvent(std::string_view name, const AdEventParams& params = {});
  /// Raises an event from its record as the network's native side sends one: "name" says which, and "adUnitId",
  /// "errorCode", "errorMessage" and "latencyMillis" describe the failure. The failures of interstitials are known;
  /// another name is logged and dropped.
  void ForwardEvent(const Value& record);
  /// For developers: a sheet that lists the ad units in use.
  void ShowMediationDebugger() const;

  FullscreenAds Interstitial;
  FullscreenAds Rewarded;
  BannerAds Banner;

 private:
  Task<> FinishInitialize();

  EventLog& _events;
  AdsSdkConfiguration _configuration;
  std::vector<std::string> _adUnitIds;
  std::optional<bool> _userConsent;
};

}  // namespace zv
