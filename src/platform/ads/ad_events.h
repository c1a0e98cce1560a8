#pragma once

#include <string>

#include "engine/base/signal.h"
#include "platform/ads/ad_info.h"

namespace zv {

/// What the ad network tells about the ads of one format. It never calls from inside the request that it answers.
struct AdEvents {
  Signal<const AdInfo&> OnLoaded;
  /// With the id of the unit.
  Signal<const std::string&, const AdErrorInfo&> OnLoadFailed;
  Signal<const AdInfo&> OnClicked;
  Signal<const AdInfo&> OnRevenuePaid;
};

}  // namespace zv
