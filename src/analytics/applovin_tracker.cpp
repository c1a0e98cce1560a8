/*
 * Turns each game occurrence into an event name with text parameters. The public methods and the
 * small helpers all end in the two-argument `TrackEvent`, which writes a log line and then calls
 * the ads SDK. No state is kept between calls.
 */
#include "analytics/applovin_tracker.h"

#include "core/log/log_helper.h"
#include "engine/values/text.h"
#include "platform/ads/ads_sdk.h"
#include "platform/platform.h"
#include "playerdata/services/player_service.h"

namespace zv {
namespace {

// Gives the log suffix: one pair of "value" and "5" becomes " | Param: [value, 5]", and no pairs
// give empty text. A parameter without a value prints as an empty one.
std::string Describe(const AdEventParams& params) {
  std::vector<std::string> entries;
  for (const auto& [key, value] : params) entries.push_back(fmt::format("[{}, {}]", key, value.value_or("")));
  return entries.empty() ? "" : " | Param: " + Join(entries, ", ");
}

void TrackEvent(std::string_view eventName, const AdEventParams& params = {}) {
  LogHelper::LogWarningFormat("ApplovinTracker: {}{}", eventName, Describe(params));
  // Only the sending is skipped in developer mode. The log line above is written either way, so
  // events can still be followed there.
  if (!PlayerService::IsCheating) Platform::Get().Ads().TrackEvent(eventName, params);
}

void TrackEvent(std::string_view eventName, std::string paramKey, std::string paramValue) {
  TrackEvent(eventName, {{std::move(paramKey), std::move(paramValue)}});
}

// A missing placement stays an empty optional, so the `ad_placement` key is still passed on,
// without a value.
void TrackAd(std::string_view eventName, AdType adType, std::optional<std::string_view> placement) {
  TrackEvent(eventName, {{"ad_type", NameOf(adType)}, {"ad_placement", std::optional<std::string>(placement)}});
}

void TrackTransaction(std::string resource, int value) {
  TrackEvent("virtual_resource_transaction",
             {{"resource_type", std::move(resource)}, {"value", std::to_string(value)}});
}

// `id` is read as a different enumeration depending on `type`, so the two must belong together.
// For any type but booster and money it is ignored and the type's own name is used.
std::string ResourceName(ResourceType type, int id) {
  if (type == ResourceType::booster) return fmt::format("booster_{}", static_cast<BoosterType>(id));
  if (type == ResourceType::money) return fmt::format("money_{}", static_cast<MoneyType>(id));
  return NameOf(type);
}

}  // namespace

void ApplovinTracker::LogRewardedAdOpportunity(RewardedAdPlacement adPlacement) {
  TrackEvent("rewarded_ad_opportunity", "ad_placement", NameOf(adPlacement));
}

void ApplovinTracker::LogAdView(AdType adType, std::optional<std::string_view> adPlacement) {
  TrackAd("ad_view", adType, adPlacement);
}

void ApplovinTracker::LogAdClicked(AdType adType, std::optional<std::string_view> adPlacement) {
  TrackAd("ad_clicked", adType, adPlacement);
}

void ApplovinTracker::LogLevelStart(int level) { TrackEvent("level_start", "value", std::to_string(level)); }

void ApplovinTracker::LogLevelComplete(int level) { TrackEvent("level_complete", "value", std::to_string(level)); }

void ApplovinTracker::LogVirtualResourceTransaction(ResourceType resourceType, int resourceId, int value) {
  TrackTransaction(ResourceName(resourceType, resourceId), value);
}

// Sends the bare money name, whereas `LogVirtualResourceTransaction` puts "money_" before it for
// the same type.
void ApplovinTracker::LogVirtualMoneyTransaction(MoneyType moneyType, int value) {
  TrackTransaction(NameOf(moneyType), value);
}

void ApplovinTracker::LogTutorialComplete(TutorialType tutorialType) {
  TrackEvent("tutorial_complete", "value", NameOf(tutorialType));
}

void ApplovinTracker::LogUserProp(BoosterType boosterType) {
  TrackEvent("user_prop", "prop_name", NameOf(boosterType));
}

void ApplovinTracker::LogGameShopEnter() { TrackEvent("game_shop_enter"); }

void ApplovinTracker::LogAppOpen() { TrackEvent("app_open"); }

}  // namespace zv
