#pragma once

#include "events/framework/lobby_event_button.h"
#include "playerdata/services/player_service.h"
#include "seasonal/chain_offer/chain_offer_service.h"

namespace zv {

/// The chain offer's button on the home sheet.
// TODO(seasonal): its looks and behaviour.
class ChainOfferLobbyButton final : public LobbyEventButton {
 public:
  void Initialize() { ApplyLockState(); }
  void Refresh() {}

 private:
  const IEventUnlock& EventUnlock() const override { return PlayerService::ChainOfferService(); }
  void OnActiveEvent() override {}
  void OnClickActive() override {}
};

}  // namespace zv
