#pragma once

#include "events/framework/lobby_event_button.h"

namespace zv {

/// The Halloween event's button on the home sheet. Its badge shows while there is a duster to use or a last chest to
/// open.
class HalloweenLobbyButton final : public LobbyEventButton {
 public:
  void Initialize() { ApplyLockState(); }
  void OnDusterArrived();

 private:
  void Build() override;
  const IEventUnlock& EventUnlock() const override;
  std::optional<std::string> TrackingName() const override { return "halloween"; }
  void OnActiveEvent() override;
  void OnInactiveEvent() override;
  void OnClickActive() override;

  void ShowNotification(int dusters);

  Tween _iconAnim;
};

}  // namespace zv
