#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/values/ordered_map.h"
#include "platform/ads/ads_sdk_configuration.h"

namespace zv {

class EventLog;

/// The parameters of an ad network's event. An entry may be without a value.
using AdEventParams = OrderedMap<std::string, std::optional<std::string>>;

/// The ad network's kit. The stand-in records its events under the sink "ads".
class AdsSdk {
 public:
  AdsSdk(EventLog& events, std::string countryCode);

  const AdsSdkConfiguration& Configuration() const { return _configuration; }
  /// Nothing until it has been set.
  std::optional<bool> UserConsent() const { return _userConsent; }
  void SetUserConsent(bool consent) { _userConsent = consent; }

  void TrackEvent(std::string_view name, const AdEventParams& params = {});

 private:
  EventLog& _events;
  AdsSdkConfiguration _configuration;
  std::optional<bool> _userConsent;
};

}  // namespace zv
