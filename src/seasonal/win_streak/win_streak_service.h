#pragma once

#include <optional>
#include <vector>

#include "campaign/level/level_end_listener.h"
#include "campaign/lose/streak_at_stake.h"
#include "core/time/update_modules.h"
#include "core/types/game_state.h"
#include "engine/values/date_time.h"
#include "events/framework/event_unlock.h"
#include "events/schedule/live_ops_event_type.h"
#include "playerdata/services/base_service.h"
#include "seasonal/win_streak/win_streak_config.h"

namespace zv {

/// Wins earn points, the more the longer the streak, and the points buy a ladder of rewards in order. Its seasons are
/// the schedule's windows.
///
/// A win's points wait until the lobby shows them. Only then do they join the total, lengthen the streak and pay out.
/// A reward's index counts from 0, and a step of the streak from 1.
class WinStreakService final : public BaseService,
                               public IUpdateRealTime,
                               public IEventUnlock,
                               public ILevelEndListener,
                               public IWinStreak {
 public:
  /// Its windows in the schedule.
  static constexpr LiveOpsEventType EVENT_TYPE = LiveOpsEventType::win_streak;

  Task<> Initialize() override;
  void UpdateRealTime(float deltaTime) override;
  const WinStreakRemoteData& GetConfigData() const { return _configData; }

  // The season.

  int LevelUnlock() const override { return _configData.LevelUnlock(); }
  /// A player who once had a season keeps the event, unless it is switched off.
  bool IsUnlock() const override;
  bool IsInLegacyEvent() const;
  /// A season is running, whether or not this player may take part.
  bool IsActiveEvent() const;
  bool IsOpenEvent() const override { return IsUnlock() && IsActiveEvent(); }
  /// Now, when no season is running.
  DateTime GetTimeEndEvent() const;

  /// The player has opened the ladder in this season.
  bool HasOpenWinStreak() const;
  void SetFirstTimeOpenWinStreak();
  bool CanShowBanner() const;
  void SetBannerShown();

  // The streak.

  void HandleResultAfterEndLevel(EndGameStatus status) override;
  int CurrentConsecutiveWin() const;
  void ResetConsecutiveWin();
  int MaxConsecutiveWin() const { return static_cast<int>(_configData.pointConfigs.size()); }
  /// The step that the next win is paid at.
  int CurrentWinStreak() const;
  /// The step that the last loss ended; not saved.
  int PreviousWinStreak() const override { return _previousWinStreak; }
  /// A loss would cost a step.
  bool IsInWinStreak() const override { return CurrentWinStreak() > 1 && IsOpenEvent(); }
  /// 0 for a step that the table lacks.
  int GetWinStreakPoint(int step) const;
  int GetCurrentWinStreakPoint() const { return GetWinStreakPoint(CurrentWinStreak()); }

  // The points.

  /// The total that is not yet spent, without the waiting points.
  int CurrentPoint() const;
  bool HasPointNeedToAdd() const;
  /// All that this season has earned.
  int GetTotalPoint() const;
  /// The waiting points join the total, and the streak grows by one however many wins they came from.
  void ConvertPointToAdd();
  void CheatAddPoint(int point);

  // The ladder.

  /// -1 and null when all are claimed.
  int GetNextRewardIndex() const;
  const WinStreakRewardConfigCsv* GetNextReward() const { return RewardRow(GetNextRewardIndex()); }
  /// What the row grants; empty for an index out of range.
  std::vector<ResourceItem> GetRewardsFromCsv(int index) const;
  bool HasClaimedReward(int index) const;
  bool HasClaimedFinalReward() const { return HasClaimedReward(RewardCount() - 1); }
  /// The highest claimed index plus one.
  int GetCurrentClaimedRewardMileStone() const;
  /// Counting the waiting points.
  bool HasClaimableReward() const;
  bool HasRewardAfterEventEnd() const { return !IsOpenEvent() && HasClaimableReward(); }
  /// Spends the row's points and grants it. Does nothing when they are not there.
  void TryClaimReward(int rewardIndex, bool showReward);
  /// Puts a closed season's total back to waiting, so that the lobby hands out what it still pays for.
  void PrepareClaimAfterEventEnd();
  /// Grants what was carried over from the last season, if anything.
  std::optional<std::vector<ResourceItem>> TryClaimPendingRewards();

 private:
  void MigrateToLiveOps();
  void CheckOpenEvent();
  void CapturePendingRewards();
  void EndEvent();
  int RewardCount() const { return static_cast<int>(_configData.rewardConfigs.size()); }
  const WinStreakRewardConfigCsv* RewardRow(int index) const;
  std::vector<ResourceItem> Grant(int index) const;

  WinStreakRemoteData _configData;
  int _previousWinStreak = 0;
  bool _isOpenEventInPreviousSecond = false;
  bool _isActiveEventInPreviousSecond = false;
};

}  // namespace zv
