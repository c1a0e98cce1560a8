#pragma once

#include "events/framework/lobby_event_button.h"
#include "playerdata/services/player_service.h"
#include "seasonal/win_streak/win_streak_service.h"

namespace zv {

/// The win streak's banner under the home sheet's top bar, centred in a space of 1040 by 260.
// TODO(seasonal): its looks and behaviour.
class WinStreakLobbyButton final : public LobbyEventButton {
 public:
  void Initialize() { ApplyLockState(); }
  /// Where the points land.
  Node& Crown() const { return Medallion(); }
  void ShowNextRewardProgress(Action onComplete) { onComplete(); }
  Sequence ShowNextWinStreak() { return {}; }

 private:
  const IEventUnlock& EventUnlock() const override { return PlayerService::WinStreakService(); }
  void OnActiveEvent() override {}
  void OnClickActive() override {}
};

}  // namespace zv
