/*
 * Gives the shared race lobby button its boat icon and blue tone, and connects it to the boat race
 * service.
 */
#include "events/boat_race/boat_race_lobby_button.h"

#include "events/boat_race/boat_race_service.h"
#include "playerdata/services/player_service.h"

namespace zv {

void BoatRaceLobbyButton::Build() {
  RaceEventLobbyButton::Build();
  SetLook(Art("LobbyEvent/boat_icon"), kit::Tone::Blue);
}

RaceEventService& BoatRaceLobbyButton::EventService() const { return PlayerService::BoatRaceService(); }

}  // namespace zv
