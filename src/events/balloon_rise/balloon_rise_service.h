#pragma once

#include "analytics/event_arguments.h"
#include "campaign/level/game_state.h"
#include "playerdata/services/base_service.h"

namespace zv {

/// The balloon-rise event.
class BalloonRiseService final : public BaseService {
 public:
  // TODO(events): the service itself.
  void HandleResultAfterEndLevel(EndGameStatus) {}
  bool IsInWinStreak() const { return false; }
  void TrackMilestoneSave(RuziZazivaSaveAction) {}
};

}  // namespace zv
