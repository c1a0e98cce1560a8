#pragma once

#include <cstdint>
#include <string>

#include "engine/values/enum.h"

namespace zv {

/// What the ad network says about an ad.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string networkName;
  std::string placement;
  std::string dspName;
  std::string creativeIdentifier;
  /// In US dollars.
  double revenue = 0;
  int64_t latencyMillis = 0;
};

ZV_ENUM(AdErrorCode, Unspecified = -1, NoFill = 204, NetworkError = -1000, NoNetwork = -1009, AdDisplayFailed = -4205);

/// Why an ad could not be loaded or shown.
struct AdErrorInfo {
  AdErrorCode code = AdErrorCode::Unspecified;
  std::string message;
  int64_t latencyMillis = 0;
};

}  // namespace zv
