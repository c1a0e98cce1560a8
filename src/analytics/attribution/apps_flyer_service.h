#pragma once

#include "analytics/attribution/apps_flyer_listener.h"
#include "core/config/third_party_config.h"

namespace zv {

/// Starts the attribution service and sends its events.
// TODO(analytics): start it, and add the events.
class AppsFlyerService {
 public:
  static AppsFlyerService& Instance() {
    static AppsFlyerService instance;
    return instance;
  }

  void Initialize(const ThirdPartyConfig& /*config*/, AppsFlyerListener& /*listener*/) {}
};

}  // namespace zv
