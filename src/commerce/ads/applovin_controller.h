#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commerce/ads/ads_config_data.h"
#include "commerce/ads/interstitial_waterfall.h"
#include "core/types/ad_placement.h"
#include "platform/ads/ads_sdk_configuration.h"
#include "platform/ads/banner_ads.h"

namespace zv {

/// The wrapper of the ad network: keeps ads loaded, shows them when the ads service says so, and reports every step
/// to the trackers. A full-screen ad hides the banner, which the service brings back.
class ApplovinController : public Tracked {
 public:
  using ShowCallback = std::function<void(bool)>;

  void Initialize(const AdsConfigData& configData, std::function<void(const AdsSdkConfiguration*)> onFinish);
  void LoadAds(BannerPosition bannerPosition);
  bool IsShowingFullscreenAd() const { return _isShowingFullscreenAd; }

  void LoadRewardedAd();
  bool IsRewardedAdReady() const;
  /// True for a reward, false when nothing could be shown, and no call for an ad that is closed early.
  void ShowRewardedAd(RewardedAdPlacement placement, ShowCallback callback, const std::string& placementLabel = {});

  const std::vector<AdsInterWaterfallCsv>& InterWaterfallConfig() const { return _interWaterfallConfig; }
  bool HasInterstitialAdUnit() const { return !_interWaterfall->AdUnitIds().empty(); }
  bool IsInterstitialAdReady() { return _interWaterfall->IsReady(); }
  void ForceLoadInterstitial() { _interWaterfall->ForceStart(); }
  /// Gives whether one was ready. The callback gets true once it has been shown and closed.
  bool ShowInterstitialAd(InterstitialAdPlacement placement, ShowCallback callback = {});

  /// A banner that may not load now is not made in this run.
  void LoadBanner(BannerPosition bannerPosition);
  bool IsBannerLoaded() const { return _isBannerLoaded; }
  bool IsShowingBanner() const { return _isShowingBanner; }
  /// False until a banner has loaded.
  bool ShowBannerAds();
  void HideBanner();
  /// In screen pixels.
  Rect GetRectBanner() const;

 private:
  void ListenToRewarded();
  void ListenToInterstitial();
  void ListenToBanner();
  void OnRewardedLoadFailed(const std::string& unitId, const AdErrorInfo& error);
  void OnBannerLoadFailed(const std::string& unitId, const AdErrorInfo& error);
  Task<> RetryRewarded();
  Task<> RetryBanner();

  std::string _bannerAdUnitId;
  std::string _rewardedAdUnitId;
  std::vector<AdsInterWaterfallCsv> _interWaterfallConfig;
  std::optional<InterstitialWaterfall> _interWaterfall;
  int _retryAttemptRewardAd = 0;
  int _retryAttemptBanner = 0;
  ShowCallback _onShowRewardedCallback;
  ShowCallback _onShowInterCallback;
  bool _isShowingBanner = false;
  bool _isShowingFullscreenAd = false;
  bool _isBannerLoaded = false;
};

}  // namespace zv
