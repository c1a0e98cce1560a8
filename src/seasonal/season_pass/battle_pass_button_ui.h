#pragma once

#include "events/framework/lobby_event_button.h"
#include "playerdata/services/player_service.h"
#include "seasonal/season_pass/battle_pass_service.h"

namespace zv {

/// The season pass's button on the home sheet.
// TODO(seasonal): its looks and behaviour.
class BattlePassButtonUI final : public LobbyEventButton {
 public:
  void Initialize() { ApplyLockState(); }
  void UpdateAnim(ZazivOdadLastState) {}

 private:
  const IEventUnlock& EventUnlock() const override { return PlayerService::BattlePassService(); }
  void OnActiveEvent() override {}
  void OnClickActive() override {}
};

}  // namespace zv
