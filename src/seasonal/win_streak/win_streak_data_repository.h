#pragma once

#include "playerdata/records/base_data_repository.h"
#include "seasonal/win_streak/player_win_streak_collection.h"

namespace zv {

/// Reads and changes the "player_win_streak" record, saving every change.
class WinStreakDataRepository final : public BaseDataRepository<PlayerWinStreakCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;

  void StartEvent(DateTime start);
  /// Without a legacy season (`DateTime::MinValue`), the last season's start is forgotten too.
  void SetLiveOpsMigrated(DateTime legacyEndTime);
  void SetFirstTimeOpenWinStreak();
  void SetBannerShown();

  /// To the waiting points.
  void AddPoint(int point);
  /// The total goes back to waiting.
  void ConvertPointToNeedToAdd();
  /// The waiting points join the total.
  void ConvertPointNeedToAdd();
  void AddConsecutiveWin();
  void ResetConsecutiveWin();

  bool HasClaimedReward(int index) const;
  /// Pays for the row out of the total, once.
  bool TryClaimReward(int index, int pointRequire);
  bool HasPendingReward() const { return !PlayerData().PendingRewardMileStones.empty(); }
  void SetPendingRewards(std::vector<int> indices);
  void ClearPendingRewards();
};

}  // namespace zv
