#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commerce/ads/ad_placement.h"
#include "engine/base/ref.h"

namespace zv {

class ApplovinController;

/// Decides when ads are shown.
class AdsService final : public Tracked {
 public:
  // TODO(commerce): the service itself.
  bool HasPermanentRemoveAd() const { return false; }
  int InterShownInSession() const { return 0; }
  void Initialize(std::shared_ptr<ApplovinController>) {}
  void ShowInterstitialAd(InterstitialAdPlacement) {}
  void LoadAllAds() {}
  void ShowInterstitialAdAfterRemoveAdsPopup(InterstitialAdPlacement) {}
  bool TryConsumeRemoveAdsPopup(InterstitialAdPlacement) { return false; }
  void OnAddNewRemoveAd(int /*days*/) {}
  bool CanShowRewardAdsInDay(RewardedAdPlacement) const { return true; }
  /// An ad that is closed early calls nothing back.
  void ShowRewardedAd(RewardedAdPlacement, std::function<void(bool)> onResult, std::string /*placementDetail*/ = {}) {
    onResult(true);
  }
};

}  // namespace zv
