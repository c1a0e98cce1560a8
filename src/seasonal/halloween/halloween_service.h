#pragma once

#include "campaign/level/difficulty_type.h"
#include "campaign/level/game_state.h"
#include "campaign/resources/resource_item.h"
#include "engine/values/time_span.h"
#include "events/framework/event_unlock.h"
#include "playerdata/services/base_service.h"

namespace zv {

ZV_ENUM(HalloweenLobbyState, hidden, notStart, active);

/// The Halloween event.
class HalloweenService final : public BaseService, public IEventUnlock {
 public:
  // TODO(seasonal): the service itself.
  bool IsConfigLoaded() const { return false; }
  void HandleResultAfterEndLevel(EndGameStatus) {}
  int LastWinDuster() const { return 0; }
  void AddDuster(int /*amount*/) {}
  bool CheatAddDuster(int /*amount*/) { return false; }
  int LevelUnlock() const override { return -1; }
  bool IsUnlock() const override { return false; }
  bool IsOpenEvent() const { return false; }
  bool IsActiveEvent() const { return false; }
  bool HasShowFlyReward() const { return false; }
  int PendingFlyDuster() const { return 0; }
  void ClearPendingFlyDuster() {}
  std::optional<std::vector<ResourceItem>> TryClaimPendingRewards() { return {}; }
  HalloweenLobbyState GetLobbyState() const { return HalloweenLobbyState::hidden; }
  TimeSpan GetTimeRemaining() const { return {}; }
  int GetDusterReward(DifficultyType) const { return 0; }
};

}  // namespace zv
