#include "seasonal/win_streak/win_streak_data_repository.h"

#include <algorithm>

#include "engine/base/saturating_add.h"

namespace zv {

void WinStreakDataRepository::StartEvent(DateTime start) {
  PlayerData().StartEvent(start);
  Save();
}

void WinStreakDataRepository::SetLiveOpsMigrated(DateTime legacyEndTime) {
  PlayerWinStreakCollection& data = PlayerData();
  data.LegacyEventEndTime = legacyEndTime;
  data.IsMigratedLiveOps = true;
  if (legacyEndTime == DateTime::MinValue()) data.TimeStartEvent = DateTime::MinValue();
  Save();
}

void WinStreakDataRepository::SetFirstTimeOpenWinStreak() {
  PlayerData().HasOpenWinStreak = true;
  Save();
}

void WinStreakDataRepository::SetBannerShown() {
  if (!std::exchange(PlayerData().IsBannerShown, true)) Save();
}

void WinStreakDataRepository::AddPoint(int point) {
  PlayerData().PointNeedToAdd = SaturatingAdd(PlayerData().PointNeedToAdd, point);
  Save();
}

void WinStreakDataRepository::ConvertPointToNeedToAdd() { AddPoint(std::exchange(PlayerData().CurrentPoint, 0)); }

void WinStreakDataRepository::ConvertPointNeedToAdd() {
  PlayerData().CurrentPoint = SaturatingAdd(PlayerData().CurrentPoint, std::exchange(PlayerData().PointNeedToAdd, 0));
  Save();
}

void WinStreakDataRepository::AddConsecutiveWin() {
  ++PlayerData().CurrentConsecutiveWin;
  Save();
}

void WinStreakDataRepository::ResetConsecutiveWin() {
  PlayerData().CurrentConsecutiveWin = 0;
  Save();
}

bool WinStreakDataRepository::HasClaimedReward(int index) const {
  return std::ranges::count(PlayerData().MileStonesClaimed, index) > 0;
}

bool WinStreakDataRepository::TryClaimReward(int index, int pointRequire) {
  PlayerWinStreakCollection& data = PlayerData();
  if (data.CurrentPoint < pointRequire || HasClaimedReward(index)) return false;
  data.MileStonesClaimed.push_back(index);
  data.CurrentPoint -= pointRequire;
  Save();
  return true;
}

void WinStreakDataRepository::SetPendingRewards(std::vector<int> indices) {
  PlayerData().PendingRewardMileStones = std::move(indices);
  Save();
}

void WinStreakDataRepository::ClearPendingRewards() {
  if (HasPendingReward()) SetPendingRewards({});
}

}  // namespace zv
