/*
 * Fills in what the shared race lobby button leaves open for the boat race: its look, tracking
 * name, service, and the keys of the main screen and banner.
 */
#pragma once

#include "events/boat_race/modal_boat_race_banner.h"
#include "events/race/race_event_lobby_button.h"

namespace zv {

class BoatRaceLobbyButton final : public RaceEventLobbyButton {
 private:
  void Build() override;
  std::optional<std::string> TrackingName() const override { return "boat_race"; }
  RaceEventService& EventService() const override;
  ModalKey<> MainModalType() const override { return kViewKey<ModalType::modal_boat_race_main>; }
  ModalKey<Action> BannerModalType() const override { return kViewKey<ModalType::modal_boat_race_banner>; }
};

}  // namespace zv
