#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/time/time_service.h"
#include "core/types/ad_placement.h"
#include "engine/values/ordered_map.h"
#include "playerdata/records/base_player_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// The remove-ads period, the day's ad counters and the rewarded-ad history.
struct PlayerAdsCollection : BasePlayerComponent {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_ADS;

  DateTime RemoveAdActiveTime;
  /// Seconds from `RemoveAdActiveTime`; -1 is for good.
  int64_t RemoveAdDuration = 0;
  int AdCountInterstitial = 0;
  int AdCountRewarded = 0;
  /// The day that the day counters belong to.
  DateTime TimeRefresh = TimeService::TodayMidnight();
  OrderedMap<RewardedAdPlacement, int> InfoRewardedInDay;
  int IdPackActive = 0;
  bool IsActivePack = false;
  DateTime FirstPlayTime;
  int InterShownInDay = 0;
  int RemoveAdsPopupShownInDay = 0;
  /// Oldest first.
  std::vector<double> RewardedAdRevenues;
  /// For each revenue, the seconds since `FirstPlayTime`.
  std::vector<int64_t> RewardedAdElapsedSeconds;
  std::vector<std::string> SegmentIds;

  /// The whole seconds of remove-ads that are left; -1 when it is for good.
  int64_t GetRemainTime() const;
  /// Lengthens a running period or starts one; -1 days is for good.
  void AddRemoveAdActive(int dayAdd);
  void WatchAdRewarded(RewardedAdPlacement placement) { ++InfoRewardedInDay[placement]; }
  void OnNewDayRefresh();

  static constexpr auto Fields = FieldsOver<BasePlayerComponent>(
      Field{"RemoveAdActiveTime", &PlayerAdsCollection::RemoveAdActiveTime}.Cloud(),
      Field{"RemoveAdDuration", &PlayerAdsCollection::RemoveAdDuration}.Cloud(),
      Field{"AdCountInterstitial", &PlayerAdsCollection::AdCountInterstitial}.Cloud(),
      Field{"AdCountRewarded", &PlayerAdsCollection::AdCountRewarded}.Cloud(),
      Field{"TimeRefresh", &PlayerAdsCollection::TimeRefresh}.Cloud(),
      Field{"InfoRewardedInDay", &PlayerAdsCollection::InfoRewardedInDay}.Cloud("InfoRewardedInDayFirestore"),
      Field{"IdPackActive", &PlayerAdsCollection::IdPackActive}.Cloud(),
      Field{"IsActivePack", &PlayerAdsCollection::IsActivePack}.Cloud(),
      Field{"FirstPlayTime", &PlayerAdsCollection::FirstPlayTime}.Cloud(),
      Field{"InterShownInDay", &PlayerAdsCollection::InterShownInDay}.Cloud(),
      Field{"RemoveAdsPopupShownInDay", &PlayerAdsCollection::RemoveAdsPopupShownInDay}.Cloud(),
      Field{"RewardedAdRevenues", &PlayerAdsCollection::RewardedAdRevenues}.Cloud(),
      Field{"RewardedAdElapsedSeconds", &PlayerAdsCollection::RewardedAdElapsedSeconds}.Cloud(),
      Field{"SegmentIds", &PlayerAdsCollection::SegmentIds}.Cloud());
};

}  // namespace zv
