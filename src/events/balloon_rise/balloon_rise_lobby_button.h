#pragma once

#include "events/balloon_rise/balloon_rise_service.h"
#include "events/framework/lobby_event_button.h"
#include "playerdata/services/player_service.h"

namespace zv {

/// The balloon rise's button on the home sheet.
// TODO(events): its looks and behaviour.
class BalloonRiseLobbyButton final : public LobbyEventButton {
 public:
  void Initialize(BalloonRiseLobbyInfo, BalloonRiseLobbyLastState) { ApplyLockState(); }
  void Refresh() {}
  void PlayProgressAnim() {}

 private:
  const IEventUnlock& EventUnlock() const override { return PlayerService::BalloonRiseService(); }
  void OnActiveEvent() override {}
  void OnClickActive() override {}
};

}  // namespace zv
