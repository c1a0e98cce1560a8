#pragma once

#include "events/framework/lobby_event_button.h"

namespace zv {

/// The chain offer's button on the home sheet, with the season's countdown.
class ChainOfferLobbyButton final : public LobbyEventButton {
 public:
  void Initialize() { ApplyLockState(); }
  void Refresh() { ApplyLockState(); }

 private:
  void Build() override;
  const IEventUnlock& EventUnlock() const override;
  void OnActiveEvent() override;
  void OnInactiveEvent() override { icon->SetEnabled(false); }
  void OnClickActive() override;
};

}  // namespace zv
