/*
 * Shows the boat race's stages and moves the player from one to the next. Build creates empty
 * pictures and labels, OnPreShowStageInfo fills them for the current stage, and SetButtonNextStage
 * decides what stands below the lanes once the race has played. A click there runs NextStageAsync,
 * which ends by showing the stage afresh.
 */
#include "events/boat_race/modal_main_boat_race.h"

#include "core/assets/asset_service.h"
#include "events/boat_race/boat_race_service.h"
#include "events/race/views/modal_race_finding.h"
#include "playerdata/services/player_service.h"
#include "ui/localization/localize_service.h"

namespace zv {
namespace {

/// Further stages use the sceneries again.
constexpr int kSceneryCount = 3;

}  // namespace

void ModalMainBoatRace::Build() {
  Node& node = GetNode();
  AddWater(node);
  // The sprite stays null until LoadHolderStage picks the stage's scenery.
  _bgStage = kit::Picture(node, "shore", nullptr).SetPivot(anchor::kBottom).At(0, 440).Sized(1760, 820);
  KeepUnderLanes(kit::Picture(node, "jetty", "Race/jetty").SetPivot(anchor::kTop).At(0, -880).GetNode());

  _holderStage = kit::Picture(node, "header", nullptr).At(0, 500).Sized(900, 230);
  _stage = kit::Label(_holderStage->GetNode(), "stage", {}, kit::Outlined(46)).At(0, 68).Sized(240, 66);
  _stageDetail = kit::Label(_holderStage->GetNode(), "detail", {}, kit::kNumber).At(0, -18).Sized(790, 80);

  _description = kit::Label(node, "description", {}, kit::kOverlay).At(0, -1022).Sized(900, 130);
  // Takes almost the same place as the description, so the two must never be visible together.
  _nextStageButton = kit::TextButton(node, "next_stage", {}).At(0, -1012).Sized(540, 150);
  _nextStageButton->OnClick.Connect(this, &ModalMainBoatRace::OnNextStageClicked);
  KeepUnderLanes(_description->GetNode());
  KeepUnderLanes(_nextStageButton->GetNode());
  BuildRace(Localized("boat_race_title"), kit::Tone::Blue, kRiverLook);
}

RaceEventService& ModalMainBoatRace::EventService() const { return PlayerService::BoatRaceService(); }

void ModalMainBoatRace::OnPreShowStageInfo() {
  _stage->SetText(Localized("boat_race_stage", raceInfo.stageIndex + 1, raceInfo.stageCount));
  ShowDescription(raceInfo);
  LoadHolderStage(raceInfo.stageIndex);
}

void ModalMainBoatRace::ShowDescription(const RaceInfo& info) {
  _stageDetail->SetText(info.isFinish ? ResultText() : Localized("boat_race_goal", info.levelRequire));
  // Both stay hidden until the race has played out and SetButtonNextStage chooses between them.
  _nextStageButton->GetNode().SetActive(false);
  _description->GetNode().SetActive(false);
}

void ModalMainBoatRace::LoadHolderStage(int stageIndex) {
  // Stage indexes 0, 1 and 2 have their own scenery; index 3 goes back to 0 and index 4 to 1.
  _holderStage->SetSprite(AssetService::LoadBoatRaceHolderStage(stageIndex % kSceneryCount));
  _bgStage->SetSprite(AssetService::LoadBoatRaceBackgroundStage(stageIndex % kSceneryCount));
}

// Shows the button when the player can go on to another stage or a new race, otherwise the
// description. States other than these two and racing get the champion text.
void ModalMainBoatRace::SetButtonNextStage() {
  const StageState state = EventService().GetCurrentStageState();
  const bool canGoOn = state == StageState::canNextStage || state == StageState::resetStage;
  _nextStageButton->GetNode().SetActive(canGoOn);
  _nextStageButton->SetText(Localized(state == StageState::resetStage ? "boat_race_new_race" : "boat_race_next_stage"));
  _description->GetNode().SetActive(!canGoOn);
  _description->SetText(Localized(state == StageState::racing ? "boat_race_racing" : "boat_race_champion"));
}

Routine ModalMainBoatRace::NextStageAsync() {
  // Hidden first, so that a second click cannot start another routine while this one waits.
  _nextStageButton->GetNode().SetActive(false);
  // When no stage was started, the search for opponents is skipped and the screen is merely
  // redrawn.
  if (EventService().StartOrAdvanceStage()) {
    co_await ModalRaceFinding::ShowAsync(EventService().RacerCount());
    // The event may have closed during the wait, and then there is no stage left to show.
    if (!EventService().IsOpenEvent()) co_return;
  }
  ShowStageInfo();
}

}  // namespace zv
