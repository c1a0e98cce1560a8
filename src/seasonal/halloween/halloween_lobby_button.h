#pragma once

#include "events/framework/lobby_event_button.h"
#include "playerdata/services/player_service.h"
#include "seasonal/halloween/halloween_service.h"

namespace zv {

/// The Halloween event's button on the home sheet.
// TODO(seasonal): its looks and behaviour.
class HalloweenLobbyButton final : public LobbyEventButton {
 public:
  void Initialize() { ApplyLockState(); }
  void OnDusterArrived() {}

 private:
  const IEventUnlock& EventUnlock() const override { return PlayerService::HalloweenService(); }
  void OnActiveEvent() override {}
  void OnClickActive() override {}
};

}  // namespace zv
