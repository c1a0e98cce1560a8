#pragma once

#include "events/boat_race/boat_race_messages.h"
#include "events/race/views/modal_race_event_main.h"
#include "ui/kit/kit.h"
#include "ui/service/view_types.h"

namespace zv {

/// The race on the river, with a scenery for each stage and a button on to the next.
class ModalMainBoatRace final : public ModalRaceEventMainOf<EndBoatRaceEventMessage> {
 private:
  void Build() override;
  RaceEventService& EventService() const override;
  void OnPreShowStageInfo() override;
  void OnPlayRaceFinished() override { SetButtonNextStage(); }
  void ShowDescription(const RaceInfo& info);
  void LoadHolderStage(int stageIndex);
  void SetButtonNextStage();
  void OnNextStageClicked() { StartRoutine(NextStageAsync()); }
  Routine NextStageAsync();

  Ref<Image> _bgStage;
  Ref<Image> _holderStage;
  Ref<Text> _stage;
  Ref<Text> _stageDetail;
  Ref<Text> _description;
  Ref<kit::LabelButton> _nextStageButton;
};

template <>
struct ViewBinding<ModalType::modal_boat_race_main> : Binds<ModalMainBoatRace> {};

}  // namespace zv
