/*
 * Decides when ads may show, keeps the banner and the session's ad times, and leaves the showing
 * itself to the ApplovinController. Initialize must run first: it takes the controller, starts the
 * timers and registers for UpdateRealTime, which keeps the banner and the segments up to date. An
 * interstitial request passes FindInterstitialBlock, goes to the controller, and is counted in the
 * controller's callback. Rewarded ads are counted in a callback too, once the reward is earned,
 * and their revenue comes in through OnRewardedAdRevenuePaid. That revenue feeds the segments,
 * which SettingsInForce hands to the remote config to pick the settings.
 */
#include "commerce/ads/ads_service.h"

#include <algorithm>
#include <limits>

#include "analytics/firebase_tracker.h"
#include "analytics/tracking/tracking_data_repository.h"
#include "campaign/level/campaign_data_repository.h"
#include "campaign/level/campaign_service.h"
#include "commerce/ads/ad_segments.h"
#include "commerce/ads/ads_data_repository.h"
#include "commerce/ads/applovin_controller.h"
#include "commerce/shop/shop_service.h"
#include "core/config/config_service.h"
#include "core/messenger/world_messenger.h"
#include "core/time/new_day_message.h"
#include "core/time/time_update_service.h"
#include "core/types/ad_constant.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/base/scope_exit.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "remoteconfig/records/ads_remote_config.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

constexpr int FORCE_SHOW_TIMEOUT_SECONDS = 30;

template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
  Log::Info(fmt::format(format, std::forward<Args>(args)...));
}

AdsDataRepository& AdsData() { return PlayerDataContext::AdsRepo(); }

/// "2026-01-05T10:00:00.0000000Z": every fraction digit of the ticks, as the log's readers parse it back.
std::string RoundTrip(DateTime time) {
  // A tick is a ten-millionth of a second, hence seven digits; zeros fill from the left, so 50000
  // ticks past the second give .0050000.
  constexpr int kFractionDigits = 7;
  return fmt::format("{}.{:0{}}Z", time.Format("yyyy-MM-ddTHH:mm:ss"), time.Ticks() % TimeSpan::kTicksPerSecond,
                     kFractionDigits);
}
int CurrentLevel() { return PlayerDataContext::CampaignData().CurrentLevel(); }

const AdsRemoteConfig& SettingsInForce() {
  const TrackingDataRepository& tracking = PlayerDataContext::TrackingData();
  return MFirebaseRemoteConfig::GetAdsRemoteConfig({.level = CurrentLevel(),
                                                    .iapCount = tracking.GetIapCount(),
                                                    .iapPurchaseLevels = tracking.IAPPurchaseLevels(),
                                                    .segmentIds = AdsData().SegmentIds()});
}

// Remote values replace the local row as a whole. Initialize keeps the copy in
// _removeAdsPopupConfig, so a remote change fetched later takes effect at the next Initialize.
RemoveAdsPopupConfigCsv ResolveRemoveAdsPopupConfig() {
  const auto remote = MFirebaseRemoteConfig::TryGetRemoteData<RemoveAdsPopupConfigCsv>(
      RemoteConfigParam::GetRemoteConfigKey(RemoteConfigParam::REMOVE_ADS_POPUP_REMOTE_CONFIG));
  if (remote) {
    Trace("[Ads] Load Remove Ads Popup Remote Config");
  } else {
    Trace("[Ads] Load Remove Ads Popup Local Config");
  }
  return remote ? *remote : ConfigService::Get<AdsConfigData>().RemoveAdsPopupConfig();
}

void CheckNewDay() {
  if (TimeService::IsOnNewDay(AdsData().TimeRefresh())) AdsData().OnNewDay();
}

/// The losses that may have put the player off. They count only after a win and on quitting.
int LossesBefore(InterstitialAdPlacement placement) {
  if (placement == InterstitialAdPlacement::win_inter) return PlayerService::CampaignService().LoseStreakBeforeWin();
  if (placement == InterstitialAdPlacement::quit_inter) return PlayerDataContext::CampaignData().NumberLose();
  return 0;
}

std::optional<std::string> FindNewcomerBlock(const AdsRemoteConfig& settings) {
  const DateTime now = TimeService::CurrentTime();
  const DateTime firstPlay = AdsData().FirstPlayTime();
  // Counts calendar days, not spans of 24 hours: first play at 23:00 and a check at 01:00 make one
  // day here but 2 hours in the next rule.
  if (const int days = (now.Date() - firstPlay.Date()).Days(); days < settings.InterFirstShowDay()) {
    return fmt::format("dayDiff={} < InterFirstShowDay={}", days, settings.InterFirstShowDay());
  }
  if (const double hours = (now - firstPlay).TotalHours(); hours < settings.InterFirstShowMinHours()) {
    return fmt::format("elapsedHours={:.2f} < InterFirstShowMinHours={}", hours, settings.InterFirstShowMinHours());
  }
  // The unlock level itself is still blocked: with 10, the first interstitial can come at level
  // 11.
  if (CurrentLevel() <= settings.InterUnlockLevel()) {
    return fmt::format("currentLevel={} <= InterUnlockLevel={}", CurrentLevel(), settings.InterUnlockLevel());
  }
  return std::nullopt;
}

}  // namespace

void AdsService::Initialize(std::shared_ptr<ApplovinController> controller) {
  _applovinController = std::move(controller);
  const DateTime now = TimeService::CurrentTime();
  if (AdsData().EnsureFirstPlayTime(now)) Trace("[Ads] FirstPlayTime initialized: {}", RoundTrip(now));
  _removeAdsPopupConfig = ResolveRemoveAdsPopupConfig();
  _timeOnline = now;
  // MinValue lies so far back that the quiet times after an ad are over from the start; of the
  // three timers, only the one from _timeOnline holds back the first interstitial.
  _lastTimeShowInterstitial = DateTime::MinValue();
  _lastTimeShowRewardAd = DateTime::MinValue();
  _interShownInSession = 0;
  _bannerShown = false;
  TimeUpdateService::RegisterUpdateRealTime(this);
  // Catches a day that turned while the game was not running; the subscription below takes care of
  // one that turns during play.
  CheckNewDay();
  // One check a day, however often the service starts.
  static const Owned<Subscription> s_newDaySubscription;
  s_newDaySubscription->Unsubscribe();
  s_newDaySubscription = WorldMessenger::Sub<NewDayMessage>(&CheckNewDay, std::numeric_limits<int>::min());
}

void AdsService::LoadAllAds() { _applovinController->LoadAds(BannerPosition::BottomCenter); }

void AdsService::UpdateRealTime(float /*deltaTime*/) {
  TryShowBannerAuto();
  EvaluateSegments(false);
}

void AdsService::TryShowBannerAuto() {
  // Leaves _bannerShown as it is, so the room for the banner is kept until the ad has closed and a
  // later pass shows it again.
  if (_applovinController->IsShowingFullscreenAd()) return;
  if (CanShowBanner()) {
    _bannerShown = ShowBanner();
  } else if (_bannerShown) {
    HideBanner();
  }
}

// Returns the reason of the first rule that fails, or nothing when the ad may show. An active
// remove-ads period is tested last, so the log names it only when no other rule blocks.
std::optional<std::string> AdsService::FindInterstitialBlock(InterstitialAdPlacement placement) const {
  const AdsRemoteConfig& settings = SettingsInForce();
  if (!settings.IsEnableInterstialAd(placement)) return "placement disabled in remote config";
  if (auto block = FindNewcomerBlock(settings)) return block;
  // Zero or less turns this rule off. With 3, a player with 3 losses still gets the ad and one
  // with 4 does not.
  if (const int losses = LossesBefore(placement); settings.ChurnRisk() > 0 && losses > settings.ChurnRisk()) {
    return fmt::format("loseCount={} > ChurnRisk={}", losses, settings.ChurnRisk());
  }

  // Each row gives a start and the seconds that must have passed since. With an interval of 60 and
  // the last interstitial closed 45.2 seconds ago, the reason reads sinceLastInter=45.2s <
  // Interval=60s; at exactly 60 this timer no longer blocks.
  const struct {
    const char* name;
    DateTime start;
    const char* setting;
    int seconds;
  } quietTimes[] = {{"sinceOnline", _timeOnline, "StartTimer", settings.InterstitialStartTimer()},
                    {"sinceLastInter", _lastTimeShowInterstitial, "Interval", settings.InterstitialTimerInterval()},
                    {"sinceLastRv", _lastTimeShowRewardAd, "TimerRv", settings.InterstitialTimerRv()}};
  for (const auto& quiet : quietTimes) {
    const double passed = (TimeService::CurrentTime() - quiet.start).TotalSeconds();
    if (passed < quiet.seconds)
      return fmt::format("{}={:.1f}s < {}={}s", quiet.name, passed, quiet.setting, quiet.seconds);
  }

  if (CanActiveRemoveAd()) return "RemoveAd is active";
  return std::nullopt;
}

bool AdsService::CanShowInterstitialAd(InterstitialAdPlacement placement) const {
  const std::optional<std::string> block = FindInterstitialBlock(placement);
  if (block) {
    Trace("[Ads] Block inter {}: {}", placement, *block);
  } else {
    Trace("[Ads] Show inter {}: all guards passed", placement);
  }
  return !block;
}

void AdsService::ShowInterstitialAd(InterstitialAdPlacement placement) {
  Trace("[Ads] ShowInterstitialAd called: placement={}, firstPlay={}", placement, RoundTrip(AdsData().FirstPlayTime()));
  if (CanShowInterstitialAd(placement)) ShowInterstitialAdInternal(placement);
}

void AdsService::ShowInterstitialAdInternal(InterstitialAdPlacement placement) {
  // The answer comes after the ad has closed or failed, so only a shown ad restarts the interval
  // and moves the counts. The daily count is saved; the session's starts from 0 at each
  // Initialize.
  _applovinController->ShowInterstitialAd(placement, [this](bool wasShown) {
    Trace("[Ads] Applovin show result: {}", wasShown ? "True" : "False");
    if (!wasShown) return;
    _lastTimeShowInterstitial = TimeService::CurrentTime();
    ++_interShownInSession;
    AdsData().AddInterShownInDay();
  });
}

bool AdsService::TryConsumeRemoveAdsPopup(InterstitialAdPlacement placement) {
  const RemoveAdsPopupConfigCsv& rule = _removeAdsPopupConfig;
  // The rule names interstitials by their place in the day: with 3 in the list, the offer is due
  // when 2 have been shown.
  const int nextInter = AdsData().InterShownInDay() + 1;
  const bool isDue = CurrentLevel() >= rule.levelUnlock &&
                     AdsData().RemoveAdsPopupShownInDay() < rule.dailyShowRemoveAdsMaxCount &&
                     std::ranges::count(rule.showRemoveAdsBeforeInterCount, nextInter) > 0;
  if (!isDue || !PlayerService::ShopService().CanBuyProduct(GameProductId::remove_ad)) return false;
  // The offer is meant to come ahead of a real interstitial, so the rules and the loaded ad are
  // both tested before the offer is counted.
  if (!CanShowInterstitialAd(placement)) return false;
  if (!_applovinController->IsInterstitialAdReady()) {
    Trace("[Ads] Skip remove ads popup before {}: inter not ready", placement);
    return false;
  }
  AdsData().AddRemoveAdsPopupShownInDay();
  Trace("[Ads] Show remove ads popup before inter #{} in day ({}/{})", nextInter, AdsData().RemoveAdsPopupShownInDay(),
        rule.dailyShowRemoveAdsMaxCount);
  return true;
}

void AdsService::ShowInterstitialAdAfterRemoveAdsPopup(InterstitialAdPlacement placement) {
  // A purchase made in the popup is the one thing tested again; the other rules already passed in
  // TryConsumeRemoveAdsPopup.
  if (CanActiveRemoveAd()) return Trace("[Ads] Skip inter {} after remove ads popup: RemoveAd is active", placement);
  ShowInterstitialAdInternal(placement);
}

bool AdsService::CanLoadInterstitialAds() const {
  // The remote switch overrides the rest, even an active remove-ads period; a missing value counts
  // as off.
  if (MFirebaseRemoteConfig::GetBoolValue(RemoteConfigParam::AUTO_LOAD_INTER).value_or(false)) return true;
  const auto isOn = [](InterstitialAdPlacement placement) { return SettingsInForce().IsEnableInterstialAd(placement); };
  return std::ranges::any_of(EnumValues<InterstitialAdPlacement>(), isOn) && !CanActiveRemoveAd();
}

std::vector<AdsInterWaterfallCsv> AdsService::InterWaterfallConfig() const {
  if (!_applovinController) return {};
  return _applovinController->InterWaterfallConfig();
}

Task<bool> AdsService::ForceShowInterstitialAd() {
  ApplovinController& controller = *_applovinController;
  if (_isForceShowingInter || !controller.HasInterstitialAdUnit()) co_return false;
  _isForceShowingInter = true;
  // Clears the flag on every way out, also on a timeout, or no later call could get past the first
  // test.
  const ScopeExit finish([this] { _isForceShowingInter = false; });

  const auto isReady = [&controller] { return controller.IsInterstitialAdReady(); };
  if (!isReady()) {
    controller.ForceLoadInterstitial();
    if (!co_await WaitUntilOrTimeout(isReady, FORCE_SHOW_TIMEOUT_SECONDS)) co_return false;
  }
  // No callback is passed, so neither the day's nor the session's count moves and the interval
  // does not restart. True means that the ad was started, not that it has closed.
  co_return controller.ShowInterstitialAd(InterstitialAdPlacement::win_inter);
}

bool AdsService::CanShowRewardAdsInDay(RewardedAdPlacement placement) const {
  // A limit of 5 allows the fifth ad, with 4 counted, and refuses the sixth.
  return AdsData().NumberWatchRewardAdInDay(placement) < SettingsInForce().GetLimitWatchAdRewarded(placement);
}

void AdsService::ShowRewardedAd(RewardedAdPlacement placement, std::function<void(bool)> onResult,
                                const std::string& placementDetail) {
  const std::string label =
      placementDetail.empty() ? fmt::to_string(placement) : fmt::format("{}_{}", placement, placementDetail);
  FirebaseTracker::LogAdCondition(AdType::rewarded, label);
  if (!_applovinController->IsRewardedAdReady()) {
    UIService::ShowToast(Localized("rewarded_ad_not_ready"));
    if (onResult) onResult(false);
    return;
  }
  // A reward is counted before the caller hears of it, so onResult already sees the new daily
  // number. The TimerRv quiet time also runs from here.
  const auto countAndTell = [this, placement, onResult = std::move(onResult)](bool isRewarded) {
    if (isRewarded) {
      _lastTimeShowRewardAd = TimeService::CurrentTime();
      AdsData().AddWatchRewardAd(placement);
    }
    if (onResult) onResult(isRewarded);
  };
  _applovinController->ShowRewardedAd(placement, countAndTell, label);
}

void AdsService::OnRewardedAdRevenuePaid(const std::string& placementLabel, double revenue) {
  const TimeSpan elapsed = TimeService::CurrentTime() - AdsData().FirstPlayTime();
  // The window is tested first, so an ad paid after it is never added. The seconds since the first
  // play are stored beside the revenue.
  const bool isCounted = elapsed.TotalHours() < AdConstant::REWARDED_REVENUE_WINDOW_HOURS &&
                         AdsData().TryAddRewardedAdRevenue(revenue, static_cast<int64_t>(elapsed.TotalSeconds()));
  Trace("[Ads] Rewarded ad revenue={}, placement={}, counted={}, ads={}/{}, elapsedHours={:.1f}", revenue,
        placementLabel, isCounted ? "True" : "False", AdsData().RewardedAdHistory().Count(),
        AdConstant::REWARDED_REVENUE_MAX_ADS, elapsed.TotalHours());
  if (isCounted) EvaluateSegments(true);
}

bool AdsService::CanActiveRemoveAd() const {
  // The permanent value is compared on its own, so it counts as active even if it is not above
  // zero.
  const auto remain = AdsData().RemoveAdRemainTime();
  return remain > 0 || remain == AdConstant::INFINITY_DURATION;
}

bool AdsService::HasPermanentRemoveAd() const {
  return AdsData().RemoveAdRemainTime() == AdConstant::INFINITY_DURATION;
}

void AdsService::OnAddNewRemoveAd(int days) {
  AdsData().AddRemoveAdActive(days);
  WorldMessenger::Pub<ActiveRemoveAdMessage>();
  if (CanActiveRemoveAd()) HideBanner();
}

bool AdsService::CanLoadBannerAds() const { return SettingsInForce().IsShowBanner() && !CanActiveRemoveAd(); }

bool AdsService::CanShowBanner() const {
  return CanLoadBannerAds() && CurrentLevel() >= SettingsInForce().LevelShowBanner();
}

bool AdsService::IsShowingBanner() const { return _applovinController->IsShowingBanner(); }

Rect AdsService::GetBannerRect() const { return _applovinController->GetRectBanner(); }

bool AdsService::ShowBanner() {
  if (!CanShowBanner()) return false;
  const bool wasShowing = IsShowingBanner();
  if (!_applovinController->ShowBannerAds()) return false;
  // Sent only when the banner comes up, with its height, and not on every pass that finds it
  // showing.
  if (!wasShowing) WorldMessenger::Pub(BannerVisibilityChangedMessage{GetBannerRect().Size().y});
  return true;
}

void AdsService::HideBanner() {
  // Read before hiding, because the controller's HideBanner changes it and the message below
  // depends on the state before.
  const bool wasShowing = IsShowingBanner();
  if (wasShowing) _applovinController->HideBanner();
  // A full-screen ad hides the banner but leaves its room kept, which has to be given back all the same.
  if (std::exchange(_bannerShown, false) || wasShowing) WorldMessenger::Pub<BannerVisibilityChangedMessage>();
}

}  // namespace zv
