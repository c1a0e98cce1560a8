/*
 * Adds a medal for the player's place to the shared race button in the lobby. A state change shows
 * the place the last lobby state started from, and the end of the progress animation switches to
 * the new one. Once the reward is claimed, the racing state hides the whole button.
 */
#include "events/sky_race/sky_race_lobby_button.h"

#include "engine/tween/tweens.h"
#include "events/sky_race/sky_race_service.h"
#include "playerdata/services/player_service.h"

namespace zv {
namespace {

constexpr float kPunchStrength = 0.2f;
constexpr float kPunchSeconds = 0.2f;

}  // namespace

void SkyRaceLobbyButton::Build() {
  RaceEventLobbyButton::Build();
  SetLook(Art("LobbyEvent/sky_icon"), kit::Tone::Purple);
  _rankIcon = kit::Picture(GetNode(), "rank", nullptr).At(-66, 72).Sized(72, 84).SetActive(false);
}

RaceEventService& SkyRaceLobbyButton::EventService() const { return PlayerService::SkyRaceService(); }

void SkyRaceLobbyButton::ApplyState(RaceLobbyState state, int progress) {
  RaceEventLobbyButton::ApplyState(state, progress);
  // Rank 0 hides the medal in the start state.
  ShowRank(state == RaceLobbyState::start ? 0 : lobbyLastState.fromRank);
}

void SkyRaceLobbyButton::ApplyStateRacing(int progress) {
  if (EventService().IsClaimedReward()) {
    GetNode().SetActive(false);
  } else {
    RaceEventLobbyButton::ApplyStateRacing(progress);
  }
}

void SkyRaceLobbyButton::OnProgressAnimFinished(int fromRank, int toRank) {
  ShowRank(toRank);
  if (fromRank != toRank) tween::PunchScale(_rankIcon->GetNode(), kPunchStrength, kPunchSeconds);
}

void SkyRaceLobbyButton::ShowRank(int rank) {
  // Ranks count from 1: with five sprites, rank 1 takes index 0 and rank 5 index 4, while 0 or 6
  // hides the medal.
  const bool hasMedal = rank >= 1 && rank <= std::ssize(topSprites);
  _rankIcon->GetNode().SetActive(hasMedal);
  if (hasMedal) _rankIcon->SetSprite(topSprites[rank - 1]);
}

}  // namespace zv
