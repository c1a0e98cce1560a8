/*
 * Edits the tracking record in memory through `MutablePlayerData` and then calls `Save`, after
 * bounding or rounding the sums that need it.
 */
#include "analytics/tracking/tracking_data_repository.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/time/time_service.h"

namespace zv {

void TrackingDataRepository::SetAfInterState(zv::AfInterState state) {
  MutablePlayerData().AfInterState = state;
  Save();
}

void TrackingDataRepository::SetSessionType(zv::SessionType type) {
  MutablePlayerData().SessionType = type;
  Save();
}

void TrackingDataRepository::AddTotalGoldEarn(int earnCount) {
  using Limits = std::numeric_limits<int>;
  // Adding in 64 bits avoids overflow before the clamp: 2147483000 plus 1000 is stored as
  // 2147483647.
  const int64_t total = int64_t{TotalCoinEarn()} + earnCount;
  MutablePlayerData().TotalCoinEarn = static_cast<int>(std::clamp<int64_t>(total, Limits::min(), Limits::max()));
  Save();
}

void TrackingDataRepository::IncreaseIAP(int currentLevel) {
  ++MutablePlayerData().IAPCount;
  MutablePlayerData().IAPPurchaseLevels.push_back(currentLevel);
  Save();
}

void TrackingDataRepository::MarkClickedIAP() {
  // `exchange` returns the old flag, so only the first click causes a save.
  if (!std::exchange(MutablePlayerData().HasClickedIAP, true)) Save();
}

void TrackingDataRepository::AddIAPRevenue(float price) {
  constexpr double kCents = 100;
  // Written as a negation so that NaN is turned away too; `price <= 0` would let it through.
  if (!(price > 0)) return;
  // Rounding removes the float's error: 4.99f is slightly below 4.99, yet 498.99998 cents becomes
  // 499.
  MutablePlayerData().TotalIAPRevenue = std::nearbyint((TotalIAPRevenue() + price) * kCents) / kCents;
  Save();
}

void TrackingDataRepository::IncreaseRewarded() {
  ++MutablePlayerData().RewardedCount;
  Save();
}

void TrackingDataRepository::IncreaseInter() {
  ++MutablePlayerData().InterCount;
  Save();
}

void TrackingDataRepository::NewDay() {
  MutablePlayerData().TimeRefresh = TimeService::TodayMidnight();
  Save();
}

}  // namespace zv
