/*
 * Draws the event's lobby button from two records: what the lobby showed last, which ApplyState
 * displays, and where the player stands now, which PlayProgressAnim fills the bar towards. Once
 * that ends, the snapshot is saved and the last state fetched again. A click opens the main
 * window, except for rewards left from the last event, which are claimed on the spot.
 */
#include "events/balloon_rise/balloon_rise_lobby_button.h"

#include "events/balloon_rise/balloon_rise_service.h"
#include "events/balloon_rise/modal_balloon_rise_main.h"
#include "playerdata/services/player_service.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

BalloonRiseService& Event() { return PlayerService::BalloonRiseService(); }

float Fill(int winStreak, int winRequire) {
  // A requirement of zero counts as one, which avoids dividing by zero; 2 of 5 gives 0.4.
  return Clamp01(static_cast<float>(winStreak) / static_cast<float>(std::max(winRequire, 1)));
}

}  // namespace

void BalloonRiseLobbyButton::Build() {
  LobbyEventButton::Build();
  SetLook(Art("LobbyEvent/balloon_icon"), kit::Tone::Blue);
}

const IEventUnlock& BalloonRiseLobbyButton::EventUnlock() const { return Event(); }

void BalloonRiseLobbyButton::Initialize(BalloonRiseLobbyInfo info, BalloonRiseLobbyLastState lastState) {
  _info = info;
  _lastState = lastState;
  ApplyLockState();
}

void BalloonRiseLobbyButton::Refresh() { Initialize(Event().GetLobbyInfo(), Event().GetLobbyLastState()); }

void BalloonRiseLobbyButton::ApplyState() {
  using enum BalloonRiseLobbyState;
  const BalloonRiseLobbyState state = _lastState.state;
  const bool canClaim = state == hasReward || state == hasRewardFormLastEvent;
  ShowFill(state == active);
  ShowBadge(canClaim, std::to_string(Event().TotalPendingRewardCount()));

  if (canClaim) {
    ShowCaption(Localized("claim"), kit::Tone::Yellow);
  } else if (state == notStart) {
    ShowCaption(Localized("event_start"));
  } else if (state == active) {
    fillImage->SetFillAmount(Fill(_lastState.fromWinStreak, _lastState.fromWinRequire));
    ShowCountdown([] { return Event().GetTimeRemaining(); }, Bind(this, &BalloonRiseLobbyButton::Refresh));
  } else {
    // Only the hidden state gets here.
    GetNode().SetActive(false);
  }
}

void BalloonRiseLobbyButton::PlayProgressAnim() {
  if (_lastState.state != BalloonRiseLobbyState::active) return OnProgressAnimComplete();
  // A milestone passed since then fills the bar to its top. Going from 3 of 5 to the next
  // milestone at 0 of 4 runs from 0.6 to 1, where the new streak alone would run it back to 0.
  const float to = _lastState.fromMilestone < _info.milestone ? 1 : Fill(_info.winStreak, _info.winRequire);
  PlayFill(*fillImage, Fill(_lastState.fromWinStreak, _lastState.fromWinRequire), to, fullFillDuration,
           Bind(this, &BalloonRiseLobbyButton::OnProgressAnimComplete));
}

void BalloonRiseLobbyButton::OnProgressAnimComplete() {
  Event().SaveLobbyDisplaySnapshot();
  const BalloonRiseLobbyLastState old = std::exchange(_lastState, Event().GetLobbyLastState());
  // While the state stays the same nothing is redrawn, and the bar keeps the fill that the
  // animation left.
  if (_lastState.state != old.state) ApplyState();
}

void BalloonRiseLobbyButton::OnClickActive() {
  if (Event().GetLobbyState() != BalloonRiseLobbyState::hasRewardFormLastEvent) {
    return UIService::OpenModal<ModalType::modal_balloon_rise_main>(
        {.closeWhenClickOnBackDrop = true, .onClose = Bind(this, &BalloonRiseLobbyButton::Refresh)});
  }
  if (auto rewards = Event().TryClaimAllRemainingRewards()) UIService::ShowRewards(std::move(*rewards)).Forget();
  Refresh();
}

}  // namespace zv
