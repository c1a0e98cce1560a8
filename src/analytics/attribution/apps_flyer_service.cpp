/*
 * Starts the attribution SDK with the listener's callbacks and sends the game's events to it. The
 * simple events pass through `LogEvent`, which drops them in developer mode and logs exceptions
 * instead of letting them out. Ad revenue calls the SDK directly and repeats both measures, while
 * a purchase goes to `AppsFlyerPurchaseNetRevenue` instead. `InitTime` is shared with
 * `AppsFlyerConversionDataSync`, which measures from it how long an attribution took.
 */
#include "analytics/attribution/apps_flyer_service.h"

#include "analytics/attribution/apps_flyer_listener.h"
#include "analytics/attribution/apps_flyer_purchase_net_revenue.h"
#include "core/config/third_party_config.h"
#include "core/log/log_helper.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "platform/ads/ad_info.h"
#include "platform/ads/ads_sdk.h"
#include "platform/analytics/attribution_sdk.h"
#include "platform/platform.h"
#include "playerdata/cloud/firebase_service.h"
#include "playerdata/services/player_service.h"

namespace zv {
namespace {

AttributionSdk& Sdk() { return Platform::Get().Attribution(); }

}  // namespace

AppsFlyerService& AppsFlyerService::Instance() {
  static const Owned<AppsFlyerService> instance;
  return *instance;
}

void AppsFlyerService::Initialize(const ThirdPartyConfig& config, AppsFlyerListener& listener) {
  // Set before the SDK starts, because a conversion callback computes its duration from it. The
  // callbacks are likewise handed over in `Init`, so that an answer after `Start` finds its
  // receiver.
  InitTime = Time::Now(TimeMode::Real);
  Sdk().SetCollectImei(true);
  Sdk().Init(config.appsFlyerDevKey, "",
             {.onSuccess = Bind(&listener, &AppsFlyerListener::onConversionDataSuccess),
              .onFail = Bind(&listener, &AppsFlyerListener::onConversionDataFail),
              .onAppOpenAttribution = Bind(&listener, &AppsFlyerListener::onAppOpenAttribution),
              .onAppOpenAttributionFailure = Bind(&listener, &AppsFlyerListener::onAppOpenAttributionFailure)});
  Sdk().Start();
  _isInitialized = true;
  // The first-open event waits until the SDK has started. `CallFirstOpenAfterInit` must therefore
  // be called before `Initialize`; afterwards the flag is no longer looked at.
  if (_callFirstOpen) LogEventFirstOpen();
}

// The try block encloses the whole body, so an exception from the SDK costs one event and does not
// disturb the game flow that logged it.
void AppsFlyerService::LogEvent(std::string_view eventName) try {
  if (!PlayerService::IsCheating) Sdk().SendEvent(eventName);
} catch (const std::exception& error) {
  LogHelper::LogException(error);
}

void AppsFlyerService::LogEventFirstOpen() { LogEvent("af_first_open"); }

void AppsFlyerService::LogEventDailyOpen() { LogEvent("af_day_first_open"); }

void AppsFlyerService::LogInter1ResumeGameplay() {
  Log::Warning("Send inter 1");
  LogEvent("af_inter_1_resume_gameplay");
}

void AppsFlyerService::LogInter2ResumeGameplay() {
  Log::Warning("Send inter 2");
  LogEvent("af_inter_2_resume_gameplay");
}

void AppsFlyerService::LogCompleteTutorial(TutorialType featureType) {
  LogEvent(fmt::format("af_complete_tutorial_{0}", featureType));
}

void AppsFlyerService::LogWinLevelUnlockHome() { LogEvent("af_win_level_unlock_home"); }

// There is no developer-mode check here: such a purchase is still sent for verification, marked as
// sandbox. The catch covers only building and starting the request, as the detached task handles
// its own failed replies.
void AppsFlyerService::LogEventPurchase(const StoreProduct& product, std::string_view transactionId,
                                        std::string_view orderId) try {
  AppsFlyerPurchaseNetRevenue::VerifyAndTrackPurchase(FirebaseService::GetPlayerId(), product, orderId, transactionId);
} catch (const std::exception& error) {
  LogHelper::LogException(error);
}

// One paid ad gives a revenue record and an `af_ad_complete` event, and for two ad types a short
// event as well.
void AppsFlyerService::LogEventAdComplete(AdType adType, const AdInfo& adInfo) try {
  // Needed here because the SDK calls below do not pass through `LogEvent`.
  if (PlayerService::IsCheating) return;
  const std::string& country = Platform::Get().Ads().Configuration().countryCode;
  Sdk().LogAdRevenue({.monetizationNetwork = adInfo.networkName,
                      .mediationNetwork = "applovin_max",
                      .currency = "USD",
                      .revenue = adInfo.revenue},
                     {{"country", country},
                      {"ad_unit", adInfo.adUnitIdentifier},
                      {"ad_type", NameOf(adType)},
                      {"placement", adInfo.placement}});
  // Event values are text, so the revenue is formatted here, while the record above takes it as a
  // number.
  Sdk().SendEvent("af_ad_complete", {{"ad_network", adInfo.networkName},
                                     {"ad_type", NameOf(adType)},
                                     {"ad_location", adInfo.placement},
                                     {"revenue", fmt::to_string(adInfo.revenue)}});
  LogHelper::LogFormat(
      "LOG ADS APPFLYER AdFormat: {0} | Ad Revenue: {1} | Network: {2} | Unit: {3} | DspName: {4} | Creative: {5} | "
      "Country {6}",
      adInfo.adFormat, adInfo.revenue, adInfo.networkName, adInfo.adUnitIdentifier, adInfo.dspName,
      adInfo.creativeIdentifier, country);
  // An ad of any other type ends with the two reports above.
  if (adType == AdType::inter) LogEvent("af_inter");
  if (adType == AdType::rewarded) LogEvent("af_reward");
} catch (const std::exception& error) {
  LogHelper::LogException(error);
}

}  // namespace zv
