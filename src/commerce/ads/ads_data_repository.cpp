/*
 * Carries out the changes to the player's ads record, each as an edit through MutablePlayerData
 * followed by Save.
 */
#include "commerce/ads/ads_data_repository.h"

#include <algorithm>

#include "core/types/ad_constant.h"

namespace zv {

bool AdsDataRepository::IsInSegment(const std::string& id) const {
  return std::ranges::find(SegmentIds(), id) != SegmentIds().end();
}

bool AdsDataRepository::EnsureFirstPlayTime(DateTime now) {
  // MinValue stands for unset, so the first time written stays and later starts change nothing.
  if (FirstPlayTime() != DateTime::MinValue()) return false;
  MutablePlayerData().FirstPlayTime = now;
  Save();
  return true;
}

void AdsDataRepository::AddRemoveAdActive(int dayAdd) {
  MutablePlayerData().AddRemoveAdActive(dayAdd);
  Save();
}

void AdsDataRepository::AddWatchRewardAd(RewardedAdPlacement placement) {
  MutablePlayerData().WatchAdRewarded(placement);
  Save();
}

void AdsDataRepository::AddInterShownInDay() {
  ++MutablePlayerData().InterShownInDay;
  Save();
}

void AdsDataRepository::AddRemoveAdsPopupShownInDay() {
  ++MutablePlayerData().RemoveAdsPopupShownInDay;
  Save();
}

bool AdsDataRepository::TryAddRewardedAdRevenue(double revenue, int64_t elapsedSeconds) {
  PlayerAdsCollection& ads = MutablePlayerData();
  // The two lists grow together, so that entry i of one belongs to entry i of the other; refusing
  // comes before either push.
  if (revenue <= 0 || std::ssize(ads.RewardedAdRevenues) >= AdConstant::REWARDED_REVENUE_MAX_ADS) return false;
  ads.RewardedAdRevenues.push_back(revenue);
  ads.RewardedAdElapsedSeconds.push_back(elapsedSeconds);
  Save();
  return true;
}

void AdsDataRepository::AddSegment(const std::string& id) {
  // Joining twice keeps one entry and does not save again.
  if (IsInSegment(id)) return;
  MutablePlayerData().SegmentIds.push_back(id);
  Save();
}

void AdsDataRepository::OnNewDay() {
  MutablePlayerData().OnNewDayRefresh();
  Save();
}

}  // namespace zv
