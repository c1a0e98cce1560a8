/*
 * Makes the changes to the saved win-streak record, and follows them with a save. New points wait
 * in PointNeedToAdd, and the two Convert methods move them to CurrentPoint or back. TryClaimReward
 * pays from CurrentPoint alone, so waiting points have to be moved there before they count.
 */
#include "seasonal/win_streak/win_streak_data_repository.h"

#include <algorithm>

#include "engine/base/saturating_add.h"

namespace zv {

void WinStreakDataRepository::StartEvent(DateTime start) {
  MutablePlayerData().StartEvent(start);
  Save();
}

void WinStreakDataRepository::SetLiveOpsMigrated(DateTime legacyEndTime) {
  PlayerWinStreakCollection& data = MutablePlayerData();
  data.LegacyEventEndTime = legacyEndTime;
  data.IsMigratedLiveOps = true;
  // With the minimum value as the end time, the start time is reset too; otherwise it is kept.
  if (legacyEndTime == DateTime::MinValue()) data.TimeStartEvent = DateTime::MinValue();
  Save();
}

void WinStreakDataRepository::SetFirstTimeOpenWinStreak() {
  MutablePlayerData().HasOpenWinStreak = true;
  Save();
}

void WinStreakDataRepository::SetBannerShown() {
  // Saves on the first call; later ones find the flag set and write nothing.
  if (!std::exchange(MutablePlayerData().IsBannerShown, true)) Save();
}

void WinStreakDataRepository::AddPoint(int point) {
  // Stops at the limit of int, where a plain sum would overflow.
  MutablePlayerData().PointNeedToAdd = SaturatingAdd(MutablePlayerData().PointNeedToAdd, point);
  Save();
}

void WinStreakDataRepository::ConvertPointToNeedToAdd() {
  // With 30 current points and 20 waiting, this leaves 0 and 50. AddPoint does the saving.
  AddPoint(std::exchange(MutablePlayerData().CurrentPoint, 0));
}

void WinStreakDataRepository::ConvertPointNeedToAdd() {
  // The way back: 5 current points and 20 waiting become 25 and 0.
  MutablePlayerData().CurrentPoint =
      SaturatingAdd(MutablePlayerData().CurrentPoint, std::exchange(MutablePlayerData().PointNeedToAdd, 0));
  Save();
}

void WinStreakDataRepository::AddConsecutiveWin() {
  ++MutablePlayerData().CurrentConsecutiveWin;
  Save();
}

void WinStreakDataRepository::ResetConsecutiveWin() {
  MutablePlayerData().CurrentConsecutiveWin = 0;
  Save();
}

bool WinStreakDataRepository::HasClaimedReward(int index) const {
  return std::ranges::count(PlayerData().MileStonesClaimed, index) > 0;
}

bool WinStreakDataRepository::TryClaimReward(int index, int pointRequire) {
  PlayerWinStreakCollection& data = MutablePlayerData();
  // A refusal changes nothing and saves nothing. A claim takes just the price: 60 points less 40
  // leave 20 for the next milestone.
  if (data.CurrentPoint < pointRequire || HasClaimedReward(index)) return false;
  data.MileStonesClaimed.push_back(index);
  data.CurrentPoint -= pointRequire;
  Save();
  return true;
}

void WinStreakDataRepository::SetPendingRewards(std::vector<int> indices) {
  MutablePlayerData().PendingRewardMileStones = std::move(indices);
  Save();
}

void WinStreakDataRepository::ClearPendingRewards() {
  // Skips the save when nothing is pending.
  if (HasPendingReward()) SetPendingRewards({});
}

}  // namespace zv
