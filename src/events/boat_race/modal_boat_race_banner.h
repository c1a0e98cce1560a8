#pragma once

#include "events/race/views/modal_race_event_banner.h"

namespace zv {

/// Explains the race before its first stage, and shows the first prize before the others.
class ModalBoatRaceBanner final : public ModalRaceEventBanner {
 private:
  void Build() override;
  RaceEventService& EventService() const override;
  ModalType MainModalType() const override { return ModalType::modal_boat_race_main; }
  void OnInitialize() override;
  void ShowStageInfo(const RaceBannerInfo& info) override;

  Ref<Text> _description;
};

}  // namespace zv
