#pragma once

#include "analytics/event_arguments.h"
#include "campaign/level/game_state.h"
#include "campaign/resources/resource_item.h"
#include "events/balloon_rise/balloon_rise_lobby_info.h"
#include "events/framework/event_unlock.h"
#include "playerdata/services/base_service.h"

namespace zv {

/// The balloon-rise event.
class BalloonRiseService final : public BaseService, public IEventUnlock {
 public:
  // TODO(events): the service itself.
  void HandleResultAfterEndLevel(EndGameStatus) {}
  bool IsInWinStreak() const { return false; }
  void TrackMilestoneSave(RuziZazivaSaveAction) {}
  int LevelUnlock() const override { return -1; }
  bool IsUnlock() const override { return false; }
  bool IsOpenEvent() const { return false; }
  bool IsActiveEvent() const { return false; }
  bool CanShowPopup() const { return false; }
  bool CanCloseBanner() const { return false; }
  bool HasPendingLobbyDisplay() const { return false; }
  bool HasShowFlyReward() const { return false; }
  void ShowPopup() {}
  int PendingLobbyTokens() const { return 0; }
  std::optional<std::vector<ResourceItem>> TryClaimRewardLastEvent() { return {}; }
  BalloonRiseLobbyInfo GetLobbyInfo() const { return {}; }
  BalloonRiseLobbyLastState GetLobbyLastState() const { return {}; }
};

}  // namespace zv
