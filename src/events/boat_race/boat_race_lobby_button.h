#pragma once

#include "events/race/race_event_lobby_button.h"

namespace zv {

class BoatRaceLobbyButton final : public RaceEventLobbyButton {
 private:
  void Build() override;
  std::optional<std::string> TrackingName() const override { return "boat_race"; }
  RaceEventService& EventService() const override;
  ModalType MainModalType() const override { return ModalType::modal_boat_race_main; }
  ModalType BannerModalType() const override { return ModalType::modal_boat_race_banner; }
};

}  // namespace zv
