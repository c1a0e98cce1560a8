#pragma once

#include <functional>

#include "commerce/ads/ads_config_data.h"
#include "platform/ads/ads_sdk_configuration.h"

namespace zv {

/// The wrapper of the ad network.
// TODO(commerce): start the network, and load and show its ads.
class ApplovinController {
 public:
  void Initialize(const AdsConfigData& /*config*/, const std::function<void(const AdsSdkConfiguration*)>& onFinish) {
    const AdsSdkConfiguration configuration;
    onFinish(&configuration);
  }
};

}  // namespace zv
