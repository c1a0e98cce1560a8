/*
 * Stores the remove-ads period as a start and a length, and works out what is left from the
 * current time on each call.
 */
#include "commerce/ads/player_ads_collection.h"

#include "core/time/time_service.h"
#include "core/types/ad_constant.h"

namespace zv {
namespace {

constexpr int64_t kSecondsPerDay = TimeSpan::kTicksPerDay / TimeSpan::kTicksPerSecond;

TimeSpan TimeLeft(const PlayerAdsCollection& ads) {
  return ads.RemoveAdActiveTime.AddSeconds(static_cast<double>(ads.RemoveAdDuration)) - TimeService::CurrentTime();
}

}  // namespace

int64_t PlayerAdsCollection::GetRemainTime() const {
  // Checked first, as -1 taken as seconds would look like a period that has ended.
  if (RemoveAdDuration == AdConstant::INFINITY_DURATION) return AdConstant::INFINITY_DURATION;
  return std::max<int64_t>(0, TimeLeft(*this).Ticks() / TimeSpan::kTicksPerSecond);
}

void PlayerAdsCollection::AddRemoveAdActive(int dayAdd) {
  if (RemoveAdDuration == AdConstant::INFINITY_DURATION) return;
  const bool isForGood = dayAdd == AdConstant::INFINITY_DURATION;
  if (!isForGood && TimeLeft(*this).Ticks() > 0) {
    // The start stays put: with 1 day left of 3, adding 2 makes the length 5 and leaves 3.
    RemoveAdDuration += dayAdd * kSecondsPerDay;
    return;
  }
  // An ended period restarts from now, so the time since its end is not deducted.
  RemoveAdActiveTime = TimeService::CurrentTime();
  RemoveAdDuration = isForGood ? AdConstant::INFINITY_DURATION : dayAdd * kSecondsPerDay;
}

void PlayerAdsCollection::OnNewDayRefresh() {
  TimeRefresh = TimeService::TodayMidnight();
  InfoRewardedInDay = {};
  IsActivePack = false;
  InterShownInDay = 0;
  RemoveAdsPopupShownInDay = 0;
}

}  // namespace zv
