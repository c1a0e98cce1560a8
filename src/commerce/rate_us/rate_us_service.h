#pragma once

#include "campaign/level/game_state.h"
#include "playerdata/services/base_service.h"

namespace zv {

/// Decides when to ask for a rating.
class RateUsService final : public BaseService {
 public:
  // TODO(commerce): the service itself.
  void HandleEndLevel(EndGameStatus) {}
  bool CanShowPopup() const { return false; }
  void OnShowPopup() {}
};

}  // namespace zv
