#pragma once

#include "campaign/level/game_state.h"
#include "playerdata/services/base_service.h"

namespace zv {

/// The win-streak event.
class WinStreakService final : public BaseService {
 public:
  // TODO(seasonal): the service itself.
  bool IsInWinStreak() const { return false; }
  void HandleResultAfterEndLevel(EndGameStatus) {}
  bool IsOpenEvent() const { return false; }
  int PreviousWinStreak() const { return 0; }
};

}  // namespace zv
