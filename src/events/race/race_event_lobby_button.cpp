/*
 * Draws a race's lobby button from two pictures of it: `lobbyInfo` for now and `lobbyLastState`
 * for what the lobby last showed. The button first appears in the older state. `PlayProgressAnim`
 * then fills the bar up to the present, saves the snapshot and switches to the state that was held
 * back.
 */
#include "events/race/race_event_lobby_button.h"

#include "events/race/race_event_service.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {

void RaceEventLobbyButton::Build() {
  LobbyEventButton::Build();
  // Turning rays behind the medallion, as an invitation to step in.
  constexpr float kRaysSize = 300;
  // Being the first sibling puts the rays behind the medallion. They stay off until `ApplyState`
  // meets the `start` state.
  startObj = kit::SunRays(GetNode(), "start_rays")
                 .Sized(kRaysSize, kRaysSize)
                 .GetNode()
                 .SetAnchoredPosition(Medallion().AnchoredPosition())
                 .SetAsFirstSibling()
                 .SetActive(false);
}

void RaceEventLobbyButton::Initialize(RaceLobbyInfo info, RaceLobbyLastState lastState) {
  lobbyInfo = info;
  lobbyLastState = lastState;
  ApplyLockState();
}

void RaceEventLobbyButton::Refresh() { Initialize(EventService().GetLobbyInfo(), EventService().GetLobbyLastState()); }

const IEventUnlock& RaceEventLobbyButton::EventUnlock() const { return EventService(); }

void RaceEventLobbyButton::ApplyState(RaceLobbyState state, int progress) {
  const bool hasReward = state == RaceLobbyState::hasReward || state == RaceLobbyState::hasRewardFormLastEvent;
  ShowFill(state == RaceLobbyState::racing);
  startObj->SetActive(state == RaceLobbyState::start);
  ShowBadge(hasReward);

  if (hasReward) {
    ShowCaption(Localized("finish"), kit::Tone::Yellow);
  } else if (state == RaceLobbyState::start) {
    ShowCaption(Localized("event_start"));
  } else if (state == RaceLobbyState::racing) {
    ApplyStateRacing(progress);
  } else {
    GetNode().SetActive(false);
  }
}

void RaceEventLobbyButton::ApplyStateRacing(int progress) {
  fillImage->SetFillAmount(GetFill(progress));
  ShowCountdown([&race = EventService()] { return race.GetTimeRemaining(); },
                Bind(this, &RaceEventLobbyButton::Refresh));
}

// Progress 3 of 12 gives 0.25. The floor of 1 avoids a division by zero when a stage requires no
// steps or the info is still empty.
float RaceEventLobbyButton::GetFill(int progress) const {
  return Clamp01(static_cast<float>(progress) / static_cast<float>(std::max(lobbyInfo.levelRequire, 1)));
}

// Tests the last state, not the present one: a reward just won still counts as `racing` here, so
// the bar fills up before the badge appears.
void RaceEventLobbyButton::PlayProgressAnim() {
  if (lobbyLastState.state != RaceLobbyState::racing) return OnProgressAnimComplete();
  PlayFill(*fillImage, GetFill(lobbyLastState.fromProgress), GetFill(lobbyInfo.playerProgress), fullFillDuration,
           Bind(this, &RaceEventLobbyButton::OnProgressAnimComplete));
}

// The snapshot has to be saved before the state is read again, since `GetLobbyLastState` answers
// `racing` for a won reward until the saved progress reaches the goal.
void RaceEventLobbyButton::OnProgressAnimComplete() {
  EventService().SaveLobbyProgressSnapshot();
  const RaceLobbyLastState old = std::exchange(lobbyLastState, EventService().GetLobbyLastState());
  if (lobbyLastState.state != old.state) ApplyState(lobbyLastState.state, lobbyLastState.fromProgress);
  OnProgressAnimFinished(old.fromRank, lobbyLastState.fromRank);
}

// Asks the service for the state afresh, because the one stored at the last `Refresh` may have
// passed. A reward from a closed race is claimed on the spot, without opening the race screen.
void RaceEventLobbyButton::OnClickActive() {
  const Action refresh = Bind(this, &RaceEventLobbyButton::Refresh);
  switch (EventService().GetLobbyState()) {
    case RaceLobbyState::start:
      return UIService::OpenModal(BannerModalType(), refresh, {.closeWhenClickOnBackDrop = true});
    case RaceLobbyState::racing:
    case RaceLobbyState::hasReward:
      return UIService::OpenModal(MainModalType(), {.closeWhenClickOnBackDrop = true, .onClose = refresh});
    case RaceLobbyState::hasRewardFormLastEvent:
      EventService().TryClaimReward();
      return Refresh();
    case RaceLobbyState::hidden:
      return;
  }
}

}  // namespace zv
