#pragma once

#include "campaign/level/game_state.h"
#include "playerdata/services/base_service.h"

namespace zv {

/// The boat race.
class BoatRaceService final : public BaseService {
 public:
  // TODO(events): the service itself.
  void HandleResultAfterEndLevel(EndGameStatus) {}
};

}  // namespace zv
