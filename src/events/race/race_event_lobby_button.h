#pragma once

#include "events/framework/lobby_event_button.h"
#include "events/race/race_info.h"
#include "ui/service/view_types.h"

namespace zv {

class RaceEventService;

/// A race's button on the home sheet. It shows what the lobby showed last, until `PlayProgressAnim` has caught up.
class RaceEventLobbyButton : public LobbyEventButton {
 public:
  void Initialize(RaceLobbyInfo info, RaceLobbyLastState lastState);
  /// `Initialize` with what the race says now.
  void Refresh();
  void PlayProgressAnim();

  /// Seconds for a whole bar.
  float fullFillDuration = 1;

 protected:
  /// Adds the look of a stage not yet entered, behind the medallion. An override calls this first.
  void Build() override;

  virtual RaceEventService& EventService() const = 0;
  virtual ModalKey<> MainModalType() const = 0;
  virtual ModalKey<Action> BannerModalType() const = 0;

  virtual void ApplyState(RaceLobbyState state, int progress);
  virtual void ApplyStateRacing(int progress);
  virtual void OnProgressAnimFinished(int /*fromRank*/, int /*toRank*/) {}
  /// The lock has taken the fill, the badge and the pill; an override calls this first.
  void OnInactiveEvent() override { startObj->SetActive(false); }

  RaceLobbyInfo lobbyInfo;
  RaceLobbyLastState lobbyLastState;
  /// Shown exactly while the player has yet to enter the stage.
  Ref<Node> startObj;

 private:
  const IEventUnlock& EventUnlock() const final;
  void OnActiveEvent() final { ApplyState(lobbyLastState.state, lobbyLastState.fromProgress); }
  void OnClickActive() final;

  float GetFill(int progress) const;
  void OnProgressAnimComplete();
};

}  // namespace zv
