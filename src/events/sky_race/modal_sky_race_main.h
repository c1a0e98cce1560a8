#pragma once

#include "events/race/views/modal_race_event_main.h"
#include "events/sky_race/sky_race_messages.h"
#include "ui/service/view_types.h"

namespace zv {

class Text;

/// The race above the clouds, with a button that explains it.
class ModalSkyRaceMain final : public ModalRaceEventMainOf<EndSkyRaceEventMessage> {
 private:
  void Build() override;
  RaceEventService& EventService() const override;
  void OnPreShowStageInfo() override;
  void ShowDescription(const RaceInfo& info);

  Ref<Text> _description;
};

template <>
struct ViewBinding<ModalType::modal_sky_race_main> : Binds<ModalSkyRaceMain> {};

}  // namespace zv
