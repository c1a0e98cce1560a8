/*
 * Drives the ads SDK for rewarded ads, interstitials and the banner, and turns its events into
 * callbacks, reloads and tracking. Initialize connects the listeners before it starts the SDK, and
 * LoadAds then requests the first ads, so the calls must come in that order. A show hides the
 * banner, stores the caller's callback and marks a full-screen ad as up; the display-failed and
 * hidden events clear that mark. Rewarded ads and the banner retry here after a failed load, while
 * interstitial load events are handed to the waterfall.
 */
#include "commerce/ads/applovin_controller.h"

#include "analytics/applovin_tracker.h"
#include "analytics/attribution/apps_flyer_service.h"
#include "analytics/firebase_tracker.h"
#include "analytics/tracking/tracking_service.h"
#include "commerce/ads/ads_service.h"
#include "commerce/ads/retry_delay.h"
#include "core/log/log_helper.h"
#include "platform/ads/ads_sdk.h"
#include "platform/platform.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/m_firebase_remote_config.h"

namespace zv {
namespace {

AdsSdk& Sdk() { return Platform::Get().Ads(); }

// The remote chain is taken whole or not at all: one row with an Android unit is enough, and rows
// without one then stay in the list. An empty list, or one where no row has an Android unit, falls
// back to the local chain.
std::vector<AdsInterWaterfallCsv> ResolveWaterfall(const AdsConfigData& local) {
  const std::string key = RemoteConfigParam::GetRemoteConfigKey(RemoteConfigParam::ADS_INTER_WATERFALL_REMOTE_CONFIG);
  const auto remote = MFirebaseRemoteConfig::TryGetRemoteData<std::vector<AdsInterWaterfallCsv>>(key);
  const bool isUsable = remote && std::ranges::any_of(*remote, [](auto& row) { return !row.adUnitAndroid.empty(); });
  LogHelper::Log(isUsable ? "[Ads] Load Inter Waterfall Remote Config (key=" + key + ")"
                          : "[Ads] Load Inter Waterfall Local Config (key=" + key + ")");
  return isUsable ? *remote : local.interWaterfallCsv;
}

/// Cleared first, because the callback may ask for the next ad.
void Answer(ApplovinController::ShowCallback& callback, bool result) {
  // An empty callback is skipped. As the slot is empty afterwards, a second event for the same ad
  // calls nothing.
  if (const auto once = std::exchange(callback, nullptr)) once(result);
}

void ReportRevenue(AdType type, const AdInfo& ad, std::optional<std::string_view> placement) {
  FirebaseTracker::LogAdsImpression(&ad);
  AppsFlyerService::LogEventAdComplete(type, ad);
  ApplovinTracker::LogAdView(type, placement);
}

}  // namespace

void ApplovinController::Initialize(const AdsConfigData& configData,
                                    std::function<void(const AdsSdkConfiguration*)> onFinish) {
  _interWaterfallConfig = ResolveWaterfall(configData);
  _interWaterfall.emplace(_interWaterfallConfig);
  _bannerAdUnitId = configData.BannerAdsId();
  _rewardedAdUnitId = configData.RewardAdsId();

  AdsSdk& sdk = Sdk();
  // Runs when the SDK reports that it is ready; onFinish must hold a function, as it is called
  // without a test.
  sdk.OnInitialized.Connect(this, [this, onFinish = std::move(onFinish)](const AdsSdkConfiguration& configuration) {
    LogHelper::Log("Applovin SDK Initialized");
    _interWaterfall->DisableAutoRetries();
    onFinish(&configuration);
  });
  ListenToRewarded();
  ListenToInterstitial();
  ListenToBanner();

  sdk.SetUserConsent(true);
  sdk.SetDoNotSell(false);
  sdk.SetVerboseLogging(false);
  sdk.SetExtraParameter("disable_all_logs", "true");
  _interWaterfall->DisableBackToBack();

  // The SDK is told of the units in one list: the interstitial chain first, then the banner and
  // the rewarded ad.
  std::vector<std::string> units = _interWaterfall->AdUnitIds();
  units.insert(units.end(), {_bannerAdUnitId, _rewardedAdUnitId});
  sdk.Initialize(units);
}

void ApplovinController::LoadAds(BannerPosition bannerPosition) {
  _interWaterfall->Start();
  LoadBanner(bannerPosition);
  LoadRewardedAd();
}

void ApplovinController::ListenToRewarded() {
  FullscreenAds& ads = Sdk().Rewarded;
  ads.OnLoaded.Connect(this, [this](const AdInfo& ad) {
    _retryAttemptRewardAd = 0;
    FirebaseTracker::LogAdRequestStatusSuccess(AdType::rewarded, &ad);
    LogHelper::Log("OnRewardedAdLoadedEvent");
  });
  ads.OnLoadFailed.Connect(this, &ApplovinController::OnRewardedLoadFailed);
  ads.OnDisplayed.Connect(this, [](const AdInfo& ad) {
    FirebaseTracker::LogAdShow(AdType::rewarded, &ad);
    LogHelper::Log("OnRewardedAdDisplayedEvent");
  });
  // This handler clears the mark and reloads by itself, without counting on a hidden event. The
  // mark goes first, so that the callback already finds no full-screen ad up.
  ads.OnDisplayFailed.Connect(this, [this](const AdErrorInfo&) {
    _isShowingFullscreenAd = false;
    Answer(_onShowRewardedCallback, false);
    LoadRewardedAd();
    LogHelper::Log("OnRewardedAdFailedToDisplayEvent");
  });
  // The reward is answered when it is earned, not when the ad closes. The hidden event then only
  // clears the mark and loads the next ad.
  ads.OnReceivedReward.Connect(this, [this](const AdInfo&) {
    Answer(_onShowRewardedCallback, true);
    LogHelper::Log("OnRewardedAdReceivedRewardEvent");
  });
  ads.OnHidden.Connect(this, [this](const AdInfo&) {
    _isShowingFullscreenAd = false;
    LoadRewardedAd();
    LogHelper::Log("OnRewardedAdHiddenEvent");
  });
  ads.OnClicked.Connect(this, [](const AdInfo& ad) { ApplovinTracker::LogAdClicked(AdType::rewarded, ad.placement); });
  // The revenue goes to the player's history, and may change the segments, before the impression
  // is reported.
  ads.OnRevenuePaid.Connect(this, [](const AdInfo& ad) {
    LogHelper::Log("Rewarded ad revenue paid");
    TrackingService::IncreaseRewarded();
    PlayerService::AdsService().OnRewardedAdRevenuePaid(ad.placement, ad.revenue);
    ReportRevenue(AdType::rewarded, ad, ad.placement);
  });
}

void ApplovinController::LoadRewardedAd() {
  FirebaseTracker::LogAdRequest(AdType::rewarded);
  Sdk().Rewarded.Load(_rewardedAdUnitId);
  LogHelper::Log("LoadRewardedAd");
}

void ApplovinController::OnRewardedLoadFailed(const std::string& /*unitId*/, const AdErrorInfo& error) {
  RetryRewarded().Forget();
  FirebaseTracker::LogAdRequestStatusFail(AdType::rewarded, error);
  LogHelper::Log("OnRewardedAdLoadFailedEvent");
}

Task<> ApplovinController::RetryRewarded() {
  // The count goes up before it is used, so the first failure waits for RetryDelay(1); a
  // successful load sets it back to 0. Destroying the controller cancels the wait, so that no load
  // starts on a dead object.
  co_await Delay(RetryDelay(++_retryAttemptRewardAd), CancelToken::OnDestroy(*this));
  LoadRewardedAd();
}

bool ApplovinController::IsRewardedAdReady() const { return Sdk().Rewarded.IsReady(_rewardedAdUnitId); }

void ApplovinController::ShowRewardedAd(RewardedAdPlacement placement, ShowCallback callback,
                                        const std::string& placementLabel) {
  // Answers false at once, with the banner and the full-screen mark untouched.
  if (!IsRewardedAdReady()) return Answer(callback, false);
  _onShowRewardedCallback = std::move(callback);
  HideBanner();
  _isShowingFullscreenAd = true;
  Sdk().Rewarded.Show(_rewardedAdUnitId, placementLabel.empty() ? fmt::to_string(placement) : placementLabel);
}

void ApplovinController::ListenToInterstitial() {
  FullscreenAds& ads = Sdk().Interstitial;
  ads.OnLoaded.Connect(this, [this](const AdInfo& ad) { _interWaterfall->OnLoaded(ad); });
  ads.OnLoadFailed.Connect(this, [this](const std::string& unitId, const AdErrorInfo& error) {
    _interWaterfall->OnLoadFailed(unitId, error);
  });
  ads.OnDisplayed.Connect(this, [](const AdInfo& ad) {
    FirebaseTracker::LogAdShow(AdType::inter, &ad);
    LogHelper::Log("OnInterstitialDisplayedEvent");
  });
  ads.OnDisplayFailed.Connect(this, [this](const AdErrorInfo& error) {
    _isShowingFullscreenAd = false;
    Answer(_onShowInterCallback, false);
    _interWaterfall->OnDisplayFailed(error);
  });
  // True comes when the ad is closed, not when it opens, so AdsService measures the interval to
  // the next interstitial from the closing.
  ads.OnHidden.Connect(this, [this](const AdInfo&) {
    _isShowingFullscreenAd = false;
    Answer(_onShowInterCallback, true);
    _interWaterfall->OnHidden();
  });
  ads.OnClicked.Connect(this, [](const AdInfo& ad) { ApplovinTracker::LogAdClicked(AdType::inter, ad.placement); });
  ads.OnRevenuePaid.Connect(this, [](const AdInfo& ad) {
    TrackingService::IncreaseInter();
    ReportRevenue(AdType::inter, ad, ad.placement);
    LogHelper::Log("OnInterstitialAdRevenuePaidEvent");
  });
}

bool ApplovinController::ShowInterstitialAd(InterstitialAdPlacement placement, ShowCallback callback) {
  const std::string name = fmt::to_string(placement);
  FirebaseTracker::LogAdCondition(AdType::inter, name);
  if (!_interWaterfall->IsReady()) {
    _interWaterfall->OnShowNotReady(name);
    Answer(callback, false);
    return false;
  }
  HideBanner();
  _onShowInterCallback = std::move(callback);
  // Set before Show, so that an event raised during the call already finds the callback and the
  // mark in place.
  _isShowingFullscreenAd = true;
  _interWaterfall->Show(name);
  return true;
}

void ApplovinController::ListenToBanner() {
  BannerAds& banner = Sdk().Banner;
  banner.OnLoaded.Connect(this, [this](const AdInfo& ad) {
    _retryAttemptBanner = 0;
    FirebaseTracker::LogAdRequestStatusSuccess(AdType::banner, &ad);
    // A later failed load leaves this set, so the banner can still be shown.
    _isBannerLoaded = true;
    LogHelper::Log("LoadBanner Success");
  });
  banner.OnLoadFailed.Connect(this, &ApplovinController::OnBannerLoadFailed);
  banner.OnClicked.Connect(this, [](const AdInfo&) { ApplovinTracker::LogAdClicked(AdType::banner, std::nullopt); });
  banner.OnRevenuePaid.Connect(this, [](const AdInfo& ad) { ReportRevenue(AdType::banner, ad, std::nullopt); });
  banner.OnExpanded.Connect(this, [](const AdInfo& ad) { FirebaseTracker::LogAdShow(AdType::banner, &ad); });
}

void ApplovinController::LoadBanner(BannerPosition bannerPosition) {
  // Without this permission no banner is created here, and ShowBannerAds answers false as long as
  // none has loaded.
  if (!PlayerService::AdsService().CanLoadBannerAds()) return;
  BannerAds& banner = Sdk().Banner;
  banner.Create(_bannerAdUnitId, bannerPosition);
  // Refreshing waits until the banner is on screen; ShowBannerAds starts it and HideBanner stops
  // it.
  banner.StopAutoRefresh();
  banner.SetBackgroundColor(kWhite.WithAlpha(0));
  FirebaseTracker::LogAdRequest(AdType::banner);
  LogHelper::Log("LoadBanner");
}

void ApplovinController::OnBannerLoadFailed(const std::string& /*unitId*/, const AdErrorInfo& error) {
  FirebaseTracker::LogAdRequestStatusFail(AdType::banner, error);
  ++_retryAttemptBanner;
  if (PlayerService::AdsService().CanLoadBannerAds()) RetryBanner().Forget();
  LogHelper::Log("OnBannerAdLoadFailedEvent");
}

Task<> ApplovinController::RetryBanner() {
  co_await Delay(RetryDelay(_retryAttemptBanner), CancelToken::OnDestroy(*this));
  Sdk().Banner.Load();
  FirebaseTracker::LogAdRequest(AdType::banner);
}

// Can be called every second: a banner that is already up is neither logged nor shown again. The
// result tells whether a banner has loaded, not whether this call changed anything.
bool ApplovinController::ShowBannerAds() {
  if (_isBannerLoaded && !_isShowingBanner) {
    FirebaseTracker::LogAdCondition(AdType::banner, std::nullopt);
    Sdk().Banner.Show();
    Sdk().Banner.StartAutoRefresh();
    _isShowingBanner = true;
  }
  return _isBannerLoaded;
}

void ApplovinController::HideBanner() {
  // Clearing the mark as it is read makes a second call do nothing.
  if (!std::exchange(_isShowingBanner, false)) return;
  Sdk().Banner.StopAutoRefresh();
  Sdk().Banner.Hide();
}

Rect ApplovinController::GetRectBanner() const { return Sdk().Banner.Layout(); }

}  // namespace zv
