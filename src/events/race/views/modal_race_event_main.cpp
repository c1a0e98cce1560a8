#include "events/race/views/modal_race_event_main.h"

#include <algorithm>
#include <utility>

#include "engine/ui/canvas.h"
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
namespace {

/// The top of the lanes, under the goal, from the screen's middle.
constexpr float kLanesTop = 360;
/// Between the lanes' ends and the screen's sides, where the screen is no wider than they are.
constexpr float kSideMargin = 28;
/// Of the height that a screen taller than the reference adds, the lanes take this share; the rest stays above them.
constexpr float kTallShare = 0.5f;

}  // namespace

void ModalRaceEventMain::BuildRace(std::string title, kit::Tone tone, const RaceLook& look, Action onInfo) {
  Node& node = GetNode();
  node.Add<PointerListener>().OnClick.Connect(this, &ModalRaceEventMain::HidePreview);
  _timeRemainUI = AddEventHeader(*this, std::move(title), tone, std::move(onInfo));

  _lanes = node.AddChild("lanes");
  _racerListView = _lanes->Add<BoatRaceRacerListView>(look);
  _racerListView->onRankClicked = Bind(this, &ModalRaceEventMain::HandleRankClicked);

  _preview = node.AddChild("preview").SetActive(false).Add<PreviewItemRewardUI>();
  _preview->SetTailFrame(nullptr, 70, false);
  _blockRayCast = node.AddChild("blocker").Stretch();
  _blockRayCast->Add<HitArea>();
}

Task<> ModalRaceEventMain::Initialize() {
  RaceEventService& race = EventService();
  if (!race.IsOpenEvent()) return CloseAsync();

  OnInitialize();
  _didPushEnter = false;
  ShowStageInfo();
  SubscribeEventEnd();
  _timeRemainUI->SetData([&race] { return race.GetTimeRemaining(); },
                         {.onFinish = Bind(this, &ModalRaceEventMain::CloseAtEventEnd)});
  return {};
}

void ModalRaceEventMain::KeepUnderLanes(Node& node) { _underLanes.emplace_back(node, node.AnchoredPosition().y); }

void ModalRaceEventMain::OnLayout() {
  const Vec2 screen = Canvas::RootSize();
  if (screen == _laidOutFor) return;
  _laidOutFor = screen;
  const Vec2 lanes = BoatRaceRacerView::kSize;
  const float scale = std::min(1.0f, (screen.x - 2 * kSideMargin) / lanes.x);
  const float extra = std::max(0.0f, screen.y - Canvas::kReferenceSize.y) * kTallShare;
  const float height = lanes.y * BoatRaceRacerListView::kLaneCount + extra;
  _racerListView->SetLanePitch(height / (scale * BoatRaceRacerListView::kLaneCount));
  _lanes->SetLocalScale({scale, scale, 1}).At(0, kLanesTop - height / 2);
  for (const auto& [part, y] : _underLanes) part->At(part->AnchoredPosition().x, y - extra);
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
  _preview->SetHangsBelow(false);
  _preview->InitData(rewards, *pivot);
  // The top lane's bubble would cover the goal above the lanes: it hangs from the trophy's foot instead.
  if (_preview->GetNode().WorldRect().max.y > _lanes->WorldRect().max.y && pivot->Parent()) {
    const Rect trophy = pivot->Parent()->WorldRect();
    _preview->SetHangsBelow(true);
    _preview->GetNode().SetPosition(Vec2(pivot->Position().x, trophy.min.y));
  }
  co_await NextFrame();
  _currentPreviewRank = rank;
}

void ModalRaceEventMain::HidePreview() {
  _preview->GetNode().SetActive(false);
  _currentPreviewRank = kNoPreview;
}

}  // namespace zv
