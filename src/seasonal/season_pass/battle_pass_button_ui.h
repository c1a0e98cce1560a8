#pragma once

#include "events/framework/lobby_event_button.h"
#include "seasonal/season_pass/zaziv_odad_last_state.h"

namespace zv {

class HandTutorialUI;

/// The season pass's button on the home sheet: a ring that fills towards the next level, and a count of the rewards
/// that wait. It shows the service's `LastState`, so a win's tokens count only once they have flown in.
class BattlePassButtonUI final : public LobbyEventButton {
 public:
  void Initialize() { ApplyLockState(); }
  void InitUI();
  /// Plays the arrival of the tokens of `state`, which was taken before they were granted.
  void UpdateAnim(ZazivOdadLastState state);
  Task<> CheckShowTutorial();

 private:
  void Build() override;
  void OnCreate() override;
  const IEventUnlock& EventUnlock() const override;
  std::optional<std::string> TrackingName() const override { return "battle_pass"; }
  void OnActiveEvent() override;
  void OnInactiveEvent() override;
  void OnClickActive() override;

  Ref<Node> _goClaimable;
  Ref<Node> _goMax;
  Ref<HandTutorialUI> _tutorialHand;
};

}  // namespace zv
