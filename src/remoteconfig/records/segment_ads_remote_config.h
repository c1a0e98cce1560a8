#pragma once

#include <optional>
#include <string>
#include <vector>

#include "remoteconfig/records/range_condition.h"
#include "remoteconfig/records/rewarded_ad_history.h"

namespace zv {

/// Conditions that must all hold. A group without any never matches.
struct SegmentConditionGroup {
  std::vector<RangeCondition> levelRanges;
  std::vector<RangeCondition> iapCountRanges;
  std::vector<RangeCondition> rewardedAdCountRanges;
  std::vector<FloatRangeCondition> rewardedEcpmRanges;

  bool HasAnyCondition() const;
  /// Over how many ads the eCPM is taken.
  int EcpmMaxAds() const;
  bool IsMatch(int level, int iapCount, const RewardedAdHistory& history, int windowHours) const;
  /// Whether the latest ad went into the group's eCPM, whatever that came to.
  bool IsEcpmUpdatedByLatest(const RewardedAdHistory& history, int windowHours) const;
  /// The kinds of condition that are set, such as "level+ecpm".
  std::string GetReason() const;

  static constexpr auto Fields =
      std::tuple{Field{"levelRanges", &SegmentConditionGroup::levelRanges},
                 Field{"iapCountRanges", &SegmentConditionGroup::iapCountRanges},
                 Field{"rewardedAdCountRanges", &SegmentConditionGroup::rewardedAdCountRanges},
                 Field{"rewardedEcpmRanges", &SegmentConditionGroup::rewardedEcpmRanges}};
};

/// A named kind of player, joined by matching any one of its groups.
struct SegmentConfig {
  std::optional<std::string> id;
  /// For how long after the first play it can be joined, and the window of the ad history. 0 or less: no limit.
  int durationHours = 0;
  std::vector<SegmentConditionGroup> anyOf;

  bool IsInDuration(double hoursSinceFirstPlay) const {
    return durationHours <= 0 || hoursSinceFirstPlay < durationHours;
  }
  /// These two give the index of the first such group.
  std::optional<int> TryGetMatchedGroup(int level, int iapCount, const RewardedAdHistory& history) const;
  std::optional<int> TryGetEcpmUpdatedGroup(const RewardedAdHistory& history) const;
  RewardedStats GetRewardedStats(int groupIndex, const RewardedAdHistory& history) const;

  static constexpr auto Fields =
      std::tuple{Field{"id", &SegmentConfig::id}, Field{"durationHours", &SegmentConfig::durationHours},
                 Field{"anyOf", &SegmentConfig::anyOf}};
};

struct SegmentAdsRemoteConfig {
  std::vector<SegmentConfig> segments;

  static constexpr auto Fields = std::tuple{Field{"segments", &SegmentAdsRemoteConfig::segments}};
};

}  // namespace zv
