#pragma once

#include "events/race/views/modal_race_event_banner.h"

namespace zv {

class ModalSkyRaceBanner final : public ModalRaceEventBanner {
 private:
  void Build() override;
  RaceEventService& EventService() const override;
  ModalType MainModalType() const override { return ModalType::modal_sky_race_main; }
  void OnInitialize() override;
  void ShowStageInfo(const RaceBannerInfo& info) override;
};

}  // namespace zv
