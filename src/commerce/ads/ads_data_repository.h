#pragma once

#include "commerce/ads/player_ads_collection.h"
#include "playerdata/records/base_data_repository.h"
#include "remoteconfig/records/rewarded_ad_history.h"

namespace zv {

/// Reads and changes the "player_ads" record, saving every change.
class AdsDataRepository final : public BaseDataRepository<PlayerAdsCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;

  int NumberWatchRewardAdInDay(RewardedAdPlacement placement) const {
    return PlayerData().InfoRewardedInDay.ValueOr(placement);
  }
  int64_t RemoveAdRemainTime() const { return PlayerData().GetRemainTime(); }
  DateTime TimeRefresh() const { return PlayerData().TimeRefresh; }
  DateTime FirstPlayTime() const { return PlayerData().FirstPlayTime; }
  int InterShownInDay() const { return PlayerData().InterShownInDay; }
  int RemoveAdsPopupShownInDay() const { return PlayerData().RemoveAdsPopupShownInDay; }
  const std::vector<std::string>& SegmentIds() const { return PlayerData().SegmentIds; }
  bool IsInSegment(const std::string& id) const;
  /// Valid until the next revenue is added.
  zv::RewardedAdHistory RewardedAdHistory() const {
    return {PlayerData().RewardedAdRevenues, PlayerData().RewardedAdElapsedSeconds};
  }

  /// True when it was unset until now.
  bool EnsureFirstPlayTime(DateTime now);
  void AddRemoveAdActive(int dayAdd);
  void AddWatchRewardAd(RewardedAdPlacement placement);
  void AddInterShownInDay();
  void AddRemoveAdsPopupShownInDay();
  /// False for no revenue, and when the history is full.
  bool TryAddRewardedAdRevenue(double revenue, int64_t elapsedSeconds);
  void AddSegment(const std::string& id);
  void OnNewDay();
};

}  // namespace zv
