/*
 * Computes ad counts and eCPM from two parallel spans, one of revenues and one of seconds, in
 * which the same index means the same ad. The spans are only viewed, so the arrays behind them
 * must outlive this object. GetStats and IsLatestCounted share the window test, which keeps their
 * answers consistent.
 */
#include "remoteconfig/records/rewarded_ad_history.h"

#include <algorithm>
#include <stdexcept>

namespace zv {

namespace {

constexpr int64_t kSecondsPerHour = 3600;
constexpr double kAdsPerEcpm = 1000;

}  // namespace

// The shorter span sets the count, so an ad with only half of its data is left out.
int RewardedAdHistory::Count() const { return static_cast<int>(std::min(_revenues.size(), _elapsedSeconds.size())); }

size_t RewardedAdHistory::Checked(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("no such rewarded ad");
  return index;
}

double RewardedAdHistory::GetRevenue(int index) const { return _revenues[Checked(index)]; }

double RewardedAdHistory::GetElapsedHours(int index) const {
  return static_cast<double>(_elapsedSeconds[Checked(index)]) / kSecondsPerHour;
}

bool RewardedAdHistory::IsInWindow(int index, int windowHours) const {
  // The end is excluded: for 24 hours, second 86399 is inside and 86400 is not.
  return windowHours <= 0 || _elapsedSeconds[Checked(index)] < windowHours * kSecondsPerHour;
}

RewardedStats RewardedAdHistory::GetStats(int maxAds, int windowHours) const {
  int adCount = 0;
  double revenue = 0;
  for (int i = 0; i < Count() && adCount < maxAds; ++i) {
    // An ad outside the window doesn't use up one of the `maxAds` places.
    if (!IsInWindow(i, windowHours)) continue;
    ++adCount;
    revenue += GetRevenue(i);
  }
  // Revenues of 0.02 and 0.04 give 0.06 * 1000 / 2 = 30. No ads give 0 instead of a division by
  // zero.
  return {.adCount = adCount, .ecpm = adCount == 0 ? 0 : revenue * kAdsPerEcpm / adCount};
}

bool RewardedAdHistory::IsLatestCounted(int maxAds, int windowHours) const {
  // Counts the whole window without a cap. With four ads in it and `maxAds` 3, the latest is the
  // fourth, so the answer is false.
  return Count() > 0 && IsInWindow(Count() - 1, windowHours) && GetStats(Count(), windowHours).adCount <= maxAds;
}

}  // namespace zv
