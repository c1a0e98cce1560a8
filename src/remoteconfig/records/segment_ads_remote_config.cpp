/*
 * Matches a player to segments by level, purchases and rewarded ads. A segment tries its groups in
 * order, and each group derives from its own ad count ranges how many ads to take into its
 * statistics. The same cap and window serve matching, the check on the latest ad and the reported
 * figures, so all three speak of the same ads. The lookups use `durationHours` only as the
 * history's window; whether the segment can still be joined is for the caller to ask through
 * IsInDuration.
 */
#include "remoteconfig/records/segment_ads_remote_config.h"

#include <limits>

#include "core/types/ad_constant.h"
#include "engine/values/text.h"
#include "remoteconfig/records/first_match.h"

namespace zv {

bool SegmentConditionGroup::HasAnyCondition() const {
  return !levelRanges.empty() || !iapCountRanges.empty() || !rewardedAdCountRanges.empty() ||
         !rewardedEcpmRanges.empty();
}

// The highest upper bound among the ad count ranges: 1 to 3 and 5 to 8 give 8, and one open range
// lifts the cap altogether.
int SegmentConditionGroup::EcpmMaxAds() const {
  if (rewardedAdCountRanges.empty()) return AdConstant::REWARDED_ECPM_DEFAULT_MAX_ADS;
  int most = 0;
  for (const RangeCondition& range : rewardedAdCountRanges) {
    most = std::max(most, range.to < 0 ? std::numeric_limits<int>::max() : range.to);
  }
  return most;
}

bool SegmentConditionGroup::IsMatch(int level, int iapCount, const RewardedAdHistory& history, int windowHours) const {
  // The count stops at the cap, so with a single range of 1 to 3, a player with five ads in the
  // window counts as 3 and still passes.
  const RewardedStats stats = history.GetStats(EcpmMaxAds(), windowHours);
  // Empty lists allow everything, so without HasAnyCondition a blank group would match every
  // player.
  return HasAnyCondition() && Allows(levelRanges, level) && Allows(iapCountRanges, iapCount) &&
         Allows(rewardedAdCountRanges, stats.adCount) && Allows(rewardedEcpmRanges, stats.ecpm);
}

bool SegmentConditionGroup::IsEcpmUpdatedByLatest(const RewardedAdHistory& history, int windowHours) const {
  // Level, purchases and the eCPM's own bounds play no part here, so this can hold for a group
  // that IsMatch refuses.
  return !rewardedEcpmRanges.empty() && history.IsLatestCounted(EcpmMaxAds(), windowHours) &&
         Allows(rewardedAdCountRanges, history.GetStats(EcpmMaxAds(), windowHours).adCount);
}

std::string SegmentConditionGroup::GetReason() const {
  std::vector<std::string_view> kinds;
  if (!levelRanges.empty()) kinds.emplace_back("level");
  if (!iapCountRanges.empty()) kinds.emplace_back("iap");
  if (!rewardedAdCountRanges.empty()) kinds.emplace_back("ad_count");
  if (!rewardedEcpmRanges.empty()) kinds.emplace_back("ecpm");
  return Join(kinds, "+");
}

std::optional<int> SegmentConfig::TryGetMatchedGroup(int level, int iapCount, const RewardedAdHistory& history) const {
  return FirstMatch(anyOf, [&](const auto& group) { return group.IsMatch(level, iapCount, history, durationHours); });
}

std::optional<int> SegmentConfig::TryGetEcpmUpdatedGroup(const RewardedAdHistory& history) const {
  return FirstMatch(anyOf, [&](const auto& group) { return group.IsEcpmUpdatedByLatest(history, durationHours); });
}

// Takes an index from either lookup above; one outside `anyOf` throws std::out_of_range.
RewardedStats SegmentConfig::GetRewardedStats(int groupIndex, const RewardedAdHistory& history) const {
  return history.GetStats(anyOf.at(groupIndex).EcpmMaxAds(), durationHours);
}

}  // namespace zv
