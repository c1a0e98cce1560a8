#pragma once

#include "campaign/level/game_state.h"
#include "playerdata/services/base_service.h"

namespace zv {

/// The season pass.
class BattlePassService final : public BaseService {
 public:
  // TODO(seasonal): the service itself.
  void HandleResultAfterEndLevel(EndGameStatus) {}
};

}  // namespace zv
