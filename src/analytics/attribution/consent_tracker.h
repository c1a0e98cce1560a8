#pragma once

#include "platform/ads/ads_sdk_configuration.h"

namespace zv {

/// Measures and reports the consent step of the ad network's start.
// TODO(analytics): report it.
class ConsentTracker {
 public:
  static void OnInitStart(bool /*isFirstOpen*/) {}
  /// `config` may be null.
  static void OnInitialized(const AdsSdkConfiguration* /*config*/, bool /*isFirstOpen*/) {}
};

}  // namespace zv
