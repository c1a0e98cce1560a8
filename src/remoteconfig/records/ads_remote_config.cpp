/*
 * Picks a player's ad settings from a targeting table and answers questions about single
 * placements. TryGetConfig looks for the first entry whose IsMatch accepts the player, and IsMatch
 * depends on GetCountedIap for the number of purchases to test.
 */
#include "remoteconfig/records/ads_remote_config.h"

#include "remoteconfig/records/first_match.h"

namespace zv {

bool AdsRemoteConfig::IsEnableInterstialAd(InterstitialAdPlacement placement) const {
  const auto entry = std::ranges::find(adsInterstitialConfigData, placement, &AdInterstitialConfigData::placement);
  return entry == adsInterstitialConfigData.end() || entry->isActive;
}

int AdsRemoteConfig::GetLimitWatchAdRewarded(RewardedAdPlacement placement) const {
  const auto entry = std::ranges::find(adsRewardedLimitData, placement, &AdRewardedLimitData::placement);
  return entry == adsRewardedLimitData.end() ? -1 : entry->maxRewardedPerDay;
}

bool AdsConfigEntry::IsMatch(const AdsAudience& player) const {
  return Allows(levelRanges, player.level) &&
         Allows(iapCountRanges, GetCountedIap(player.iapCount, player.iapPurchaseLevels)) &&
         (segment.empty() || std::ranges::count(player.segmentIds, segment) > 0);
}

int AdsConfigEntry::GetCountedIap(int iapCount, std::span<const int> iapPurchaseLevels) const {
  // For purchases at levels 3, 12 and 40 and a range that allows only 10 to 20, the count is 1,
  // even if iapCount is 3.
  if (iapLevelRanges.empty()) return iapCount;
  return static_cast<int>(
      std::ranges::count_if(iapPurchaseLevels, [this](int level) { return Allows(iapLevelRanges, level); }));
}

std::optional<int> AdsRemoteConfigData::TryGetMatchedIndex(const AdsAudience& player) const {
  return FirstMatch(configs, [&](const AdsConfigEntry& entry) { return entry.IsMatch(player); });
}

const AdsRemoteConfig* AdsRemoteConfigData::TryGetConfig(const AdsAudience& player) const {
  if (const std::optional<int> index = TryGetMatchedIndex(player)) return &configs[*index].config;
  // The pointer leads into this table, so it is valid only while the table stays unchanged.
  return useFallbackConfig ? &fallbackConfig : nullptr;
}

}  // namespace zv
