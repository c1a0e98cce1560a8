#pragma once

#include <memory>

#include "commerce/ads/ad_placement.h"
#include "engine/base/ref.h"

namespace zv {

class ApplovinController;

/// Decides when ads are shown.
class AdsService final : public Tracked {
 public:
  // TODO(commerce): the service itself.
  void Initialize(std::shared_ptr<ApplovinController>) {}
  void ShowInterstitialAd(InterstitialAdPlacement) {}
  void LoadAllAds() {}
};

}  // namespace zv
