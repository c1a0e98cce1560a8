#pragma once

#include "events/balloon_rise/player_balloon_rise_collection.h"
#include "events/framework/event_data_repository.h"

namespace zv {

/// Reads and changes the "player_balloon_rise" record, saving every change.
class BalloonRiseDataRepository final : public EventDataRepository<PlayerBalloonRiseCollection> {
 public:
  using EventDataRepository::EventDataRepository;

  void SetEventStarted();
  void AddWinStreak();
  void ResetWinStreak();
  void AdvanceMilestone();

  bool IsMilestoneClaimed(int milestone) const;
  int ClaimedCount() const;
  /// In any order; the caller checks that it may be claimed.
  void ClaimMilestone(int milestone);

  /// Carries the season's closed chests over, in place of any earlier ones. With none, the earlier ones stay.
  void EndLastEvent();
  bool HasPendingLastReward() const { return PlayerData().PendingRewardFrom < PlayerData().PendingRewardTo; }
  bool IsPendingMilestoneClaimed(int milestone) const;
  int PendingClaimedCount() const { return static_cast<int>(PlayerData().PendingClaimedMilestones.size()); }
  void ClearPendingReward();

  void SetShowTutorial() { Raise(MutablePlayerData().IsShowTutorial); }
  void SetBannerShown() { Raise(MutablePlayerData().BannerShown); }
  void SetBannerEverShown() { Raise(MutablePlayerData().BannerEverShown); }
  void SaveDisplaySnapshot() { Snapshot(MutablePlayerData().LastMilestone, MutablePlayerData().LastWinStreak); }
  void SaveLobbyDisplaySnapshot() {
    Snapshot(MutablePlayerData().LobbyLastMilestone, MutablePlayerData().LobbyLastWinStreak);
  }

  // For analytics.

  void IncrementLevelCountPlay();
  void AddBoosterUsed();
  void SetFireEndEvent() { Raise(MutablePlayerData().FireEndEvent); }
  /// Counts that the streak stands at `value`, and gives how often it has.
  int AddValueTouch(int value);
  int GetValueTouchCount(int value) const;
  /// The starts from zero towards the next milestone.
  int MilestoneTouchCount() const { return GetValueTouchCount(0); }

 private:
  void Raise(bool& flag);
  void Snapshot(int& milestone, int& winStreak);
};

}  // namespace zv
