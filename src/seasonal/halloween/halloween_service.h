#pragma once

#include "campaign/level/game_state.h"
#include "playerdata/services/base_service.h"

namespace zv {

/// The Halloween event.
class HalloweenService final : public BaseService {
 public:
  // TODO(seasonal): the service itself.
  void HandleResultAfterEndLevel(EndGameStatus) {}
  int LastWinDuster() const { return 0; }
  void AddDuster(int /*amount*/) {}
};

}  // namespace zv
