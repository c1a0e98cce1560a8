/*
 * Drives the event's lobby button: its swaying icon, its caption or countdown, and its badge. Each
 * refresh reads the service's state anew, and both the end of the countdown and the closing of the
 * event's page lead back to `Initialize`. The badge at first leaves out dusters that are still to
 * fly in and counts them when they arrive.
 */
#include "seasonal/halloween/halloween_lobby_button.h"

#include "engine/tween/tweens.h"
#include "playerdata/services/player_service.h"
#include "seasonal/halloween/halloween_service.h"
#include "seasonal/halloween/views/modal_halloween_main.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

constexpr float kSwayAngle = 6;
constexpr float kSwayDuration = 0.9f;

HalloweenService& Event() { return PlayerService::HalloweenService(); }

}  // namespace

void HalloweenLobbyButton::Build() {
  LobbyEventButton::Build();
  SetLook(Art("LobbyEvent/halloween_icon"), kit::Tone::Purple);
}

const IEventUnlock& HalloweenLobbyButton::EventUnlock() const { return Event(); }

void HalloweenLobbyButton::OnActiveEvent() {
  const HalloweenLobbyState state = Event().GetLobbyState();
  if (state == HalloweenLobbyState::hidden) {
    GetNode().SetActive(false);
    return;
  }
  // Refreshes repeat, so a running sway is kept rather than started over.
  if (!_iconAnim.IsAlive()) {
    _iconAnim = tween::Rotate(icon->GetNode(), kSwayAngle, kSwayDuration)
                    .From(-kSwayAngle)
                    .Eased(Ease::InOutSine)
                    .Loops(Tween::kForever, LoopType::Yoyo);
  }
  if (state == HalloweenLobbyState::active) {
    ShowCountdown([] { return Event().GetTimeRemaining(); }, Bind(this, &HalloweenLobbyButton::Initialize));
  } else {
    ShowCaption(Localized("event_start"));
  }
  // With 5 dusters of which 2 have yet to land, the badge goes by 3.
  ShowNotification(Event().DusterCount() - Event().PendingFlyDuster());
}

void HalloweenLobbyButton::OnInactiveEvent() {
  _iconAnim.Stop();
  // Straightens the icon, which may have been stopped in mid-sway.
  icon->GetNode().SetLocalRotation(0);
}

void HalloweenLobbyButton::ShowNotification(int dusters) {
  // Once all stages are done dusters have no use, so only a reward still to be claimed lights the
  // badge.
  ShowBadge(Event().GetLobbyState() == HalloweenLobbyState::active &&
            (Event().IsCompleted() ? Event().HasPendingReward() : dusters > 0));
}

void HalloweenLobbyButton::OnDusterArrived() {
  ShowNotification(Event().DusterCount());
  tween::PunchScale(badge->GetNode(), 0.3f, 0.25f);
}

void HalloweenLobbyButton::OnClickActive() {
  // The event may have ended since the last refresh.
  if (Event().GetLobbyState() == HalloweenLobbyState::hidden) return;
  UIService::OpenModal<ModalType::modal_halloween_main>(
      {.closeWhenClickOnBackDrop = true, .onClose = Bind(this, &HalloweenLobbyButton::Initialize)});
}

}  // namespace zv
