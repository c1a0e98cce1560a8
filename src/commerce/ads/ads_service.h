#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "campaign/resources/resource_owner.h"
#include "commerce/ads/ads_config_data.h"
#include "commerce/ads/ads_messages.h"
#include "core/ads/ad_policy.h"
#include "core/time/update_modules.h"
#include "core/types/ad_placement.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/task/task.h"
#include "engine/values/date_time.h"

namespace zv {

class ApplovinController;

/// The advertising policy: when an interstitial may show, how many rewarded ads a day, whether the banner is up, and
/// for how long the player has bought ads off. Every decision asks afresh for this player's ad settings, so a purchase
/// or a new segment counts at once.
class AdsService final : public Tracked, public IUpdateRealTime, public IAdPolicy, public IResourceOwner {
 public:
  void Initialize(std::shared_ptr<ApplovinController> controller);
  void LoadAllAds();
  /// Shows or hides the banner, and joins the segments that the player has come to match.
  void UpdateRealTime(float deltaTime) override;

  // Interstitials.

  /// Logs the verdict, with the rule that blocks.
  bool CanShowInterstitialAd(InterstitialAdPlacement placement) const;
  /// Shows one if the rules allow it and one is ready. Nobody waits for it.
  void ShowInterstitialAd(InterstitialAdPlacement placement) override;
  /// Whether the offer to remove ads is to come before this interstitial. A yes is counted.
  bool TryConsumeRemoveAdsPopup(InterstitialAdPlacement placement) override;
  /// Shows it whatever the rules say by now, unless the offer was taken.
  void ShowInterstitialAdAfterRemoveAdsPopup(InterstitialAdPlacement placement) override;
  bool CanLoadInterstitialAds() const;
  int InterShownInSession() const { return _interShownInSession; }
  std::vector<AdsInterWaterfallCsv> InterWaterfallConfig() const;
  /// For developers: loads one if need be and shows it, past every rule and uncounted. False when none came in time.
  Task<bool> ForceShowInterstitialAd();

  // Rewarded ads.

  /// A placement without a daily cap is never offered.
  bool CanShowRewardAdsInDay(RewardedAdPlacement placement) const override;
  /// Does not test the cap. `onResult` gets true for a reward and false when no ad could be shown; an ad that is
  /// closed early calls nothing back.
  void ShowRewardedAd(RewardedAdPlacement placement, std::function<void(bool)> onResult,
                      const std::string& placementDetail = {}) override;
  void OnRewardedAdRevenuePaid(const std::string& placementLabel, double revenue);

  // The remove-ads period.

  bool CanActiveRemoveAd() const;
  bool HasPermanentRemoveAd() const;
  /// -1 days is for good.
  void OnAddNewRemoveAd(int days);
  /// Ad-free days, as many as the quantity.
  void Receive(const ResourceItem& item) override { OnAddNewRemoveAd(item.Quantity); }

  // The banner.

  bool CanLoadBannerAds() const;
  bool IsShowingBanner() const;
  /// In screen pixels.
  Rect GetBannerRect() const;

 private:
  /// Each real second: the banner shows while it may, unless a full-screen ad is up.
  void TryShowBannerAuto();
  /// Why the interstitial may not show, if there is a reason.
  std::optional<std::string> FindInterstitialBlock(InterstitialAdPlacement placement) const;
  void ShowInterstitialAdInternal(InterstitialAdPlacement placement);
  bool CanShowBanner() const;
  /// False unless the banner may show and has loaded.
  bool ShowBanner();
  void HideBanner();

  std::shared_ptr<ApplovinController> _applovinController;
  RemoveAdsPopupConfigCsv _removeAdsPopupConfig;
  DateTime _timeOnline;
  DateTime _lastTimeShowInterstitial;
  DateTime _lastTimeShowRewardAd;
  int _interShownInSession = 0;
  /// The last automatic pass showed the banner, so the views keep room for it, also while a full-screen ad hides it.
  bool _bannerShown = false;
  bool _isForceShowingInter = false;
};

}  // namespace zv
