/*
 * Keeps the event's progress in one player record and saves after a change, skipping the save
 * where a call leaves the values as they were. Claims are held as a run without gaps, up to
 * ClaimedMilestone, and a list of those beyond it. EndLastEvent copies what is still unclaimed
 * into the pending fields, which stay until ClearPendingReward.
 */
#include "events/balloon_rise/balloon_rise_data_repository.h"

#include <algorithm>

namespace zv {

void BalloonRiseDataRepository::SetEventStarted() {
  MutablePlayerData().EventStarted = true;
  // Index is a streak value. Zero begins at one because the player stands there from the start.
  MutablePlayerData().ValueTouchCounts = {1};
  Save();
}

void BalloonRiseDataRepository::AddWinStreak() {
  ++MutablePlayerData().CurrentWinStreak;
  Save();
}

void BalloonRiseDataRepository::ResetWinStreak() {
  if (std::exchange(MutablePlayerData().CurrentWinStreak, 0) != 0) Save();
}

void BalloonRiseDataRepository::AdvanceMilestone() {
  PlayerBalloonRiseCollection& data = MutablePlayerData();
  ++data.MilestoneReached;
  data.CurrentWinStreak = 0;
  data.ValueTouchCounts = {1};
  Save();
}

bool BalloonRiseDataRepository::IsMilestoneClaimed(int milestone) const {
  const PlayerBalloonRiseCollection& data = PlayerData();
  return milestone <= data.ClaimedMilestone || std::ranges::count(data.ClaimedMilestonesAbove, milestone) > 0;
}

int BalloonRiseDataRepository::ClaimedCount() const {
  return PlayerData().ClaimedMilestone + static_cast<int>(PlayerData().ClaimedMilestonesAbove.size());
}

void BalloonRiseDataRepository::ClaimMilestone(int milestone) {
  PlayerBalloonRiseCollection& data = MutablePlayerData();
  // Claims that now join the run move into it. With a run up to 2 and 4 in the list, claiming 3
  // takes out 3, then 4, and leaves the run at 4 and the list empty.
  data.ClaimedMilestonesAbove.push_back(milestone);
  while (std::erase(data.ClaimedMilestonesAbove, data.ClaimedMilestone + 1) > 0) ++data.ClaimedMilestone;
  Save();
}

void BalloonRiseDataRepository::EndLastEvent() {
  PlayerBalloonRiseCollection& data = MutablePlayerData();
  if (ClaimedCount() >= data.MilestoneReached) return;
  // The lower bound is itself claimed already. From 1 to 4 with 3 in the list leaves 2 and 4 to
  // give.
  data.PendingRewardFrom = data.ClaimedMilestone;
  data.PendingRewardTo = data.MilestoneReached;
  data.PendingClaimedMilestones = data.ClaimedMilestonesAbove;
  Save();
}

bool BalloonRiseDataRepository::IsPendingMilestoneClaimed(int milestone) const {
  return std::ranges::count(PlayerData().PendingClaimedMilestones, milestone) > 0;
}

void BalloonRiseDataRepository::ClearPendingReward() {
  PlayerBalloonRiseCollection& data = MutablePlayerData();
  data.PendingRewardFrom = data.PendingRewardTo = 0;
  data.PendingClaimedMilestones.clear();
  Save();
}

void BalloonRiseDataRepository::IncrementLevelCountPlay() {
  ++MutablePlayerData().LevelCountPlay;
  Save();
}

void BalloonRiseDataRepository::AddBoosterUsed() {
  ++MutablePlayerData().BoosterUsed;
  Save();
}

int BalloonRiseDataRepository::AddValueTouch(int value) {
  std::vector<int>& counts = MutablePlayerData().ValueTouchCounts;
  if (counts.empty()) counts = {1};
  // Grows with zeros up to the value: {1} and value 3 become {1, 0, 0, 0}, then the last one
  // counts to 1. A negative value makes at() throw.
  if (std::ssize(counts) <= value) counts.resize(value + 1);
  const int count = ++counts.at(value);
  Save();
  return count;
}

int BalloonRiseDataRepository::GetValueTouchCount(int value) const {
  const std::vector<int>& counts = PlayerData().ValueTouchCounts;
  return value >= 0 && value < std::ssize(counts) ? counts[value] : 0;
}

void BalloonRiseDataRepository::Raise(bool& flag) {
  if (!std::exchange(flag, true)) Save();
}

void BalloonRiseDataRepository::Snapshot(int& milestone, int& winStreak) {
  const PlayerBalloonRiseCollection& data = PlayerData();
  // Both references point into the player record, so assigning them below is what changes it.
  if (milestone == data.MilestoneReached && winStreak == data.CurrentWinStreak) return;
  milestone = data.MilestoneReached;
  winStreak = data.CurrentWinStreak;
  Save();
}

}  // namespace zv
