#pragma once

#include "events/balloon_rise/balloon_rise_lobby_info.h"
#include "events/framework/lobby_event_button.h"

namespace zv {

/// The balloon rise's button on the home sheet. It starts from what the lobby showed last, and catches up when asked.
class BalloonRiseLobbyButton final : public LobbyEventButton {
 public:
  void Initialize(BalloonRiseLobbyInfo info, BalloonRiseLobbyLastState lastState);
  void Refresh();
  void PlayProgressAnim();

  /// Seconds for a whole bar.
  float fullFillDuration = 1;

 private:
  void Build() override;
  const IEventUnlock& EventUnlock() const override;
  void OnActiveEvent() override { ApplyState(); }
  void OnClickActive() override;

  void ApplyState();
  void OnProgressAnimComplete();

  BalloonRiseLobbyInfo _info;
  BalloonRiseLobbyLastState _lastState;
};

}  // namespace zv
