#pragma once

#include "events/boat_race/modal_main_boat_race.h"
#include "events/race/views/modal_race_event_banner.h"
#include "ui/service/view_types.h"

namespace zv {

/// Explains the race before its first stage, and shows the first prize before the others.
class ModalBoatRaceBanner final : public ModalRaceEventBanner {
 private:
  void Build() override;
  RaceEventService& EventService() const override;
  ModalKey<> MainModalType() const override { return kViewKey<ModalType::modal_boat_race_main>; }
  void OnInitialize() override;
  void ShowStageInfo(const RaceBannerInfo& info) override;

  Ref<Text> _description;
};

template <>
struct ViewBinding<ModalType::modal_boat_race_banner> : Binds<ModalBoatRaceBanner> {};

}  // namespace zv
