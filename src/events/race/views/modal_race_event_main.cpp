#include "events/race/views/modal_race_event_main.h"

#include <utility>

#include "engine/ui/hit_area.h"
#include "engine/ui/pointer_listener.h"
#include "events/framework/event_header.h"
#include "events/race/race_event_service.h"
#include "events/race/views/boat_race_racer_list_view.h"
#include "ui/counters/time_remain_ui.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/rewards/preview_item_reward_ui.h"
#include "ui/service/ui_service.h"

namespace zv {

void ModalRaceEventMain::BuildRace(std::string title, kit::Tone tone, const RaceLook& look, Action onInfo) {
  Node& node = GetNode();
  node.Add<PointerListener>().OnClick.Connect(this, &ModalRaceEventMain::HidePreview);
  _timeRemainUI = AddEventHeader(*this, std::move(title), tone, std::move(onInfo));

  _racerListView = node.AddChild("lanes").At(0, -265).Add<BoatRaceRacerListView>(look);
  _racerListView->onRankClicked = Bind(this, &ModalRaceEventMain::HandleRankClicked);

  _preview = node.AddChild("preview").SetActive(false).Add<PreviewItemRewardUI>();
  _preview->SetTailFrame(nullptr, 70, false);
  _blockRayCast = node.AddChild("blocker").Stretch();
  _blockRayCast->Add<HitArea>();
}

Task<> ModalRaceEventMain::Initialize(ViewArgs) {
  RaceEventService& race = EventService();
  if (!race.IsOpenEvent()) return CloseAsync();

  OnInitialize();
  ShowStageInfo();
  _timeRemainUI->SetData([&race] { return race.GetTimeRemaining(); },
                         {.onFinish = Bind(this, &ModalRaceEventMain::CloseAtEventEnd)});
  return {};
}

// Whatever is over this screen goes with it; a second signal of the same end finds it closing, which does nothing.
void ModalRaceEventMain::CloseAtEventEnd() { UIService::ForceCloseModalAsync(*this).Forget(); }

void ModalRaceEventMain::ShowStageInfo() {
  raceInfo = EventService().GetRaceDisplayInfo();
  _blockRayCast->SetActive(true);
  HidePreview();
  OnPreShowStageInfo();
  StartRoutine(PlayRaceAsync());
}

std::string ModalRaceEventMain::ResultText() const {
  return Localized(raceInfo.topRank < raceInfo.userToRank ? "race_lost" : "race_won");
}

Routine ModalRaceEventMain::PlayRaceAsync() {
  co_await _racerListView->ShowAsync(
      raceInfo, [this] { return _didPushEnter; }, [this] { EventService().TryClaimReward(); });
  co_await NextFrame();
  _blockRayCast->SetActive(false);
  OnPlayRaceFinished();
}

void ModalRaceEventMain::HandleRankClicked(int rank, const Node& pivot) {
  const auto rewards = EventService().GetStageRewardsByRank(raceInfo.stageIndex, rank);
  if (rank == _currentPreviewRank || !rewards) return HidePreview();
  StartRoutine(ShowPreviewAsync(*rewards, Ref<const Node>(pivot), rank));
}

// The rank is taken a frame late: until then a tap on the same trophy shows the bubble again instead of hiding it.
Routine ModalRaceEventMain::ShowPreviewAsync(std::vector<ResourceItem> rewards, Ref<const Node> pivot, int rank) {
  _preview->GetNode().SetActive(true);
  _preview->InitData(rewards, *pivot);
  co_await NextFrame();
  _currentPreviewRank = rank;
}

void ModalRaceEventMain::HidePreview() {
  _preview->GetNode().SetActive(false);
  _currentPreviewRank = kNoPreview;
}

}  // namespace zv
