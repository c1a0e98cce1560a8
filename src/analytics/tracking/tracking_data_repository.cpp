#include "analytics/tracking/tracking_data_repository.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/time/time_service.h"

namespace zv {

void TrackingDataRepository::SetAfInterState(zv::AfInterState state) {
  PlayerData().AfInterState = state;
  Save();
}

void TrackingDataRepository::SetSessionType(zv::SessionType type) {
  PlayerData().SessionType = type;
  Save();
}

void TrackingDataRepository::AddTotalGoldEarn(int earnCount) {
  using Limits = std::numeric_limits<int>;
  const int64_t total = int64_t{TotalCoinEarn()} + earnCount;
  PlayerData().TotalCoinEarn = static_cast<int>(std::clamp<int64_t>(total, Limits::min(), Limits::max()));
  Save();
}

void TrackingDataRepository::IncreaseIAP(int currentLevel) {
  ++PlayerData().IAPCount;
  PlayerData().IAPPurchaseLevels.push_back(currentLevel);
  Save();
}

void TrackingDataRepository::MarkClickedIAP() {
  if (!std::exchange(PlayerData().HasClickedIAP, true)) Save();
}

void TrackingDataRepository::AddIAPRevenue(float price) {
  constexpr double kCents = 100;
  if (!(price > 0)) return;
  PlayerData().TotalIAPRevenue = std::nearbyint((TotalIAPRevenue() + price) * kCents) / kCents;
  Save();
}

void TrackingDataRepository::IncreaseRewarded() {
  ++PlayerData().RewardedCount;
  Save();
}

void TrackingDataRepository::IncreaseInter() {
  ++PlayerData().InterCount;
  Save();
}

void TrackingDataRepository::NewDay() {
  PlayerData().TimeRefresh = TimeService::TodayMidnight();
  Save();
}

}  // namespace zv
