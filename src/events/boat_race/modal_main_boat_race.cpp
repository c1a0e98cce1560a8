#include "events/boat_race/modal_main_boat_race.h"

#include "core/assets/asset_service.h"
#include "core/messenger/world_messenger.h"
#include "events/boat_race/boat_race_service.h"
#include "events/race/views/modal_race_finding.h"
#include "playerdata/services/player_service.h"

namespace zv {
namespace {

/// Further stages use the sceneries again.
constexpr int kSceneryCount = 3;
constexpr const char* kRacingText = "Win levels to sail ahead. Tap a trophy to see its prize!";
constexpr const char* kChampionText = "You’ve won the Vedo Ride Championship! See you at the next event!";

}  // namespace

void ModalMainBoatRace::Build() {
  Node& node = GetNode();
  AddWater(node);
  _bgStage = kit::Picture(node, "shore", nullptr).SetPivot(anchor::kBottom).At(0, 440).Sized(1760, 820);
  kit::Picture(node, "jetty", "Race/jetty").SetPivot(anchor::kTop).At(0, -880);

  _holderStage = kit::Picture(node, "header", nullptr).At(0, 500).Sized(900, 230);
  _stage = kit::Label(_holderStage->GetNode(), "stage", {}, kit::Outlined(46)).At(0, 68).Sized(240, 66);
  _stageDetail = kit::Label(_holderStage->GetNode(), "detail", {}, kit::kNumber).At(0, -18).Sized(790, 80);

  _description = kit::Label(node, "description", {}, kit::kOverlay).At(0, -1022).Sized(900, 130);
  _nextStageButton = kit::TextButton(node, "next_stage", {}).At(0, -1012).Sized(540, 150);
  _nextStageButton->OnClick.Connect(this, [this] { StartRoutine(NextStageAsync()); });
  BuildRace("Vedo Ride", kit::Tone::Blue, kRiverLook);
}

RaceEventService& ModalMainBoatRace::EventService() const { return PlayerService::BoatRaceService(); }

void ModalMainBoatRace::OnInitialize() {
  WorldMessenger::Sub<EndBoatRaceEventMessage>(this, &ModalMainBoatRace::CloseAtEventEnd);
}

void ModalMainBoatRace::OnPreShowStageInfo() {
  _stage->SetText(fmt::format("Stage {0}/{1}", raceInfo.stageIndex + 1, raceInfo.stageCount));
  _stageDetail->SetText(raceInfo.isFinish ? ResultText()
                                          : fmt::format("Be the first to beat <color=#8BFE2E>{0} levels!</color>",
                                                        raceInfo.levelRequire));
  _nextStageButton->GetNode().SetActive(false);
  _description->GetNode().SetActive(false);
  _holderStage->SetSprite(AssetService::LoadBoatRaceHolderStage(raceInfo.stageIndex % kSceneryCount));
  _bgStage->SetSprite(AssetService::LoadBoatRaceBackgroundStage(raceInfo.stageIndex % kSceneryCount));
}

void ModalMainBoatRace::OnPlayRaceFinished() {
  const StageState state = EventService().GetCurrentStageState();
  const bool canGoOn = state == StageState::canNextStage || state == StageState::resetStage;
  _nextStageButton->GetNode().SetActive(canGoOn);
  _nextStageButton->SetText(state == StageState::resetStage ? "New Race" : "Next Stage");
  _description->GetNode().SetActive(!canGoOn);
  _description->SetText(state == StageState::racing ? kRacingText : kChampionText);
}

Routine ModalMainBoatRace::NextStageAsync() {
  _nextStageButton->GetNode().SetActive(false);
  if (EventService().StartOrAdvanceStage()) {
    co_await ModalRaceFinding::ShowAsync(EventService().RacerCount());
    if (!EventService().IsOpenEvent()) co_return;
  }
  ShowStageInfo();
}

}  // namespace zv
