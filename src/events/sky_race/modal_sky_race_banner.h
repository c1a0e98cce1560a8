/*
 * Declares the sky-race banner as overrides of the shared race banner, and binds it to its modal
 * type so that it can be opened by key.
 */
#pragma once

#include "events/race/views/modal_race_event_banner.h"
#include "events/sky_race/modal_sky_race_main.h"
#include "ui/service/view_types.h"

namespace zv {

class ModalSkyRaceBanner final : public ModalRaceEventBanner {
 private:
  void Build() override;
  RaceEventService& EventService() const override;
  ModalKey<> MainModalType() const override { return kViewKey<ModalType::modal_sky_race_main>; }
  void OnInitialize() override;
  void ShowStageInfo(const RaceBannerInfo& info) override;
};

template <>
struct ViewBinding<ModalType::modal_sky_race_banner> : Binds<ModalSkyRaceBanner> {};

}  // namespace zv
