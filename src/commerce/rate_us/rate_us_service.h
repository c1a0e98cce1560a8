#pragma once

#include "campaign/level/level_end_listener.h"
#include "core/types/game_state.h"
#include "playerdata/services/base_service.h"

namespace zv {

/// Decides when to ask for a rating: after enough wins in this run and enough time since the last prompt, and never
/// again once the store's review flow has run on this device.
class RateUsService final : public BaseService, public ILevelEndListener {
 public:
  /// Counts a win, before the saved level advances.
  void HandleEndLevel(EndGameStatus status);
  bool CanShowPopup() const { return _canShowPopup; }
  /// The lobby has opened the prompt.
  void OnShowPopup();
  void SetHasRated(bool hasRated);

 private:
  void HandleResultAfterEndLevel(EndGameStatus status) override { HandleEndLevel(status); }

  int _currentWin = 0;
  bool _canShowPopup = false;
};

}  // namespace zv
