#pragma once

#include "campaign/level/game_state.h"
#include "campaign/resources/resource_item.h"
#include "events/framework/event_unlock.h"
#include "playerdata/services/base_service.h"

namespace zv {

/// The win-streak event.
class WinStreakService final : public BaseService, public IEventUnlock {
 public:
  // TODO(seasonal): the service itself.
  bool IsInWinStreak() const { return false; }
  void HandleResultAfterEndLevel(EndGameStatus) {}
  bool IsOpenEvent() const { return false; }
  int PreviousWinStreak() const { return 0; }
  int LevelUnlock() const override { return -1; }
  bool IsUnlock() const override { return false; }
  bool IsActiveEvent() const { return false; }
  bool HasRewardAfterEventEnd() const { return false; }
  bool HasClaimedFinalReward() const { return false; }
  bool CanShowBanner() const { return false; }
  bool HasPointNeedToAdd() const { return false; }
  void PrepareClaimAfterEventEnd() {}
  void SetBannerShown() {}
  int CurrentWinStreak() const { return 0; }
  int GetCurrentWinStreakPoint() const { return 0; }
  std::optional<std::vector<ResourceItem>> TryClaimPendingRewards() { return {}; }
};

}  // namespace zv
