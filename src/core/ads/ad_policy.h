#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/types/ad_placement.h"

namespace zv {

/// What the game's flows ask of the advertising policy: whether an ad may be offered, and to show one. The policy
/// itself, with its caps and its ad-free days, lives with the shop.
class IAdPolicy {
 public:
  virtual ~IAdPolicy() = default;

  /// Shows one if the rules allow it and one is ready. Nobody waits for it.
  virtual void ShowInterstitialAd(InterstitialAdPlacement placement) = 0;
  /// Whether the offer to remove ads is to come before this interstitial. A yes is counted.
  virtual bool TryConsumeRemoveAdsPopup(InterstitialAdPlacement placement) = 0;
  /// Shows it whatever the rules say by now, unless the offer was taken.
  virtual void ShowInterstitialAdAfterRemoveAdsPopup(InterstitialAdPlacement placement) = 0;

  /// A placement without a daily cap is never offered.
  virtual bool CanShowRewardAdsInDay(RewardedAdPlacement placement) const = 0;
  /// Does not test the cap. `onResult` gets true for a reward and false when no ad could be shown; an ad that is
  /// closed early calls nothing back.
  virtual void ShowRewardedAd(RewardedAdPlacement placement, std::function<void(bool)> onResult,
                              const std::string& placementDetail) = 0;
  void ShowRewardedAd(RewardedAdPlacement placement, std::function<void(bool)> onResult) {
    ShowRewardedAd(placement, std::move(onResult), {});
  }
};

/// The advertising policy. Made in app/catalog/.
IAdPolicy& Ads();

}  // namespace zv
