/*
 * Shows the streak's rewards as a recycled list that scrolls under a fixed stage, with a bubble
 * for what a chest holds. Initialize describes the rewards into _rewardDataList, reloads the list
 * and scrolls it to the next reward; the list then asks for its cells through CellAt. The cells
 * run from the last reward to the first, so a cell's index is not a reward's index, and
 * RewardIndex in the data leads back to the configuration.
 */
#include "seasonal/win_streak/modal_win_streak.h"

#include <algorithm>

#include "engine/ui/pointer_listener.h"
#include "engine/ui/safe_area.h"
#include "events/framework/event_header.h"
#include "playerdata/services/player_service.h"
#include "seasonal/win_streak/win_streak_next_reward_progress_ui.h"
#include "seasonal/win_streak/win_streak_scenery.h"
#include "seasonal/win_streak/win_streak_service.h"
#include "ui/intro/modal_event_intro_tutorial.h"
#include "ui/localization/localize_service.h"
#include "ui/rewards/preview_item_reward_ui.h"
#include "ui/service/view_types.h"

namespace zv {
namespace {

constexpr ModalKey<Ref<Node>> kIntro = kViewKey<ModalType::modal_win_streak_intro>;
/// From the top of the safe area down to the beam that the podium stands on, and under which the ladder scrolls.
constexpr float kStageHeight = 860;
/// The top of the ladder lies behind the beam.
constexpr float kBeamClearance = 100;

WinStreakService& Streak() { return PlayerService::WinStreakService(); }

// Progress is full for a claimed or claimable reward and a fraction for the next one; later
// rewards keep the default. With 30 points, a next reward that costs 40 gets 0.75, and at 40
// points it becomes claimable and gets 1.
WinStreakRewardItemData DescribeReward(int index) {
  const WinStreakRewardConfigCsv& row = Streak().GetConfigData().rewardConfigs[index];
  const int points = Streak().CurrentPoint();
  WinStreakRewardItemData data{.Reward = row.ShownReward(),
                               .RewardIndex = index,
                               .PointMilestone = row.pointRequire,
                               .IsClaimed = Streak().HasClaimedReward(index),
                               .IsNext = index == Streak().GetNextRewardIndex()};
  // Rewards are claimed in order: a later one is not claimable even when the points would cover
  // it.
  data.IsClaimable = data.IsNext && points >= row.pointRequire;
  if (data.IsClaimed || data.IsClaimable) {
    data.ProgressToMilestone = 1;
  } else if (data.IsNext) {
    // A milestone that costs nothing is as good as reached.
    data.ProgressToMilestone =
        row.pointRequire > 0 ? Clamp01(static_cast<float>(points) / static_cast<float>(row.pointRequire)) : 1;
  }
  return data;
}

}  // namespace

void ModalWinStreak::Build() {
  Node& node = GetNode();
  node.Add<PointerListener>().OnClick.Connect(this, &ModalWinStreak::HidePreview);
  AddRoyalHall(node);

  Node& page = node.AddChild("page");
  page.Add<SafeArea>();
  AddPodium(page).Anchor(anchor::kTop).At(0, 70 - kStageHeight).SetLocalScale(0.85f);
  Node& ladder = page.AddChild("ladder").Stretch(0, kStageHeight, 0, 0);
  ladder.Add<Image>(kit::kNight.WithAlpha(0.45f));
  _rewardScroller = ladder.AddChild("rewards").Stretch().Add<RecyclingList>();
  _rewardScroller->paddingStart = kBeamClearance;
  _rewardScroller->SetSource(*this);
  // The bubble is placed by a cell's node, which moves away as the list scrolls.
  _rewardScroller->OnValueChanged.Connect(this, [this](float) { HidePreview(); });

  Node& beam = kit::Picture(page, "beam", "WinStreak/beam").Anchor(anchor::kTop).At(0, -kStageHeight).GetNode();
  _nextRewardProgressUI = beam.AddChild("progress").At(40, 6).Sized(860, 76).Add<WinStreakNextRewardProgressUI>();
  kit::Picture(beam, "crown", "Lobby/crown").At(-400, 14).Sized(140, 140);

  _timeRemainUI = AddEventHeader(*this, Localized("win_streak_title"), kit::Tone::Purple, kIntro);
  _previewItemRewardUI = node.AddChild("bubble").SetActive(false).Add<PreviewItemRewardUI>();
}

Task<> ModalWinStreak::Initialize() {
  // Leaves before the list is filled. DidEnter checks for an open event again before it offers the
  // intro.
  if (!Streak().IsOpenEvent()) return CloseAsync();
  _nextRewardProgressUI->ShowCurrentNextRewardProgress();
  _timeRemainUI->SetData(Streak().GetTimeEndEvent(), {.onFinish = Bind(this, &Modal::Close)});
  LoadRewards();
  // Has to follow LoadRewards, since it searches the data and measures the list that are filled
  // there.
  JumpToNextReward();
  return {};
}

void ModalWinStreak::DidEnter() {
  if (!Streak().IsOpenEvent() || Streak().HasOpenWinStreak()) return;
  // Marked before the intro opens, so that leaving in the middle of it does not bring it back next
  // time.
  Streak().SetFirstTimeOpenWinStreak();
  OpenEventIntro(*this, kIntro);
}

void ModalWinStreak::LoadRewards() {
  const int count = static_cast<int>(Streak().GetConfigData().rewardConfigs.size());
  // Backwards, so that the first reward ends up at the bottom: of 10 rewards, cell 0 shows reward
  // 9. The loop appends without clearing, so the vector has to be empty beforehand.
  for (int index = count - 1; index >= 0; --index) _rewardDataList.push_back(DescribeReward(index));
  _rewardScroller->Reload();
}

void ModalWinStreak::JumpToNextReward() {
  const auto next = std::ranges::find_if(_rewardDataList, &WinStreakRewardItemData::IsNext);
  // No reward is next, for example when all are claimed, and the list stays where the reload left
  // it.
  if (next == _rewardDataList.end()) return;
  // With one more in sight above it.
  const int above = static_cast<int>(next - _rewardDataList.begin()) - 1;
  // The next reward is in one of the two top cells, so there is nothing to scroll past.
  if (above <= 0) return;
  RecyclingList& list = *_rewardScroller;
  // The furthest position that the list can scroll to with its present padding.
  const float end = list.ContentLength() - list.ViewportLength();
  // Taking off the clearance puts the row's start just below the beam instead of behind it.
  if (list.CellStart(above) - kBeamClearance <= end) return list.SetPosition(list.CellStart(above) - kBeamClearance);
  // Near its end the list would stop with a row half under the beam: the ladder runs on a little further instead, so
  // that a whole row stands at the top.
  int top = above;
  while (top > 0 && list.CellStart(top - 1) - kBeamClearance >= end) --top;
  // The loop has stopped at the topmost row whose position still reaches the end. If rows 3, 4 and
  // 5 have positions 600, 800 and 1000 and the end is 750, it walks from row 5 back to row 4: the
  // position is 800, and the padding grows by the missing 50.
  const float position = list.CellStart(top) - kBeamClearance;
  list.paddingEnd += position - end;
  // Reloaded after the padding has changed, because the position lies beyond the old end.
  list.Reload(position);
}

Component& ModalWinStreak::CellAt(RecyclingList& list, int index) {
  auto& cell = list.TakeCell<WinStreakRewardItem>();
  // TogglePreview looks its number up in the configuration, so the cell has to hand back the
  // reward's index and not its own.
  cell.SetData(_rewardDataList[index],
               [this](int rewardIndex, const Node& pivot) { TogglePreview(rewardIndex, pivot); });
  return cell;
}

void ModalWinStreak::TogglePreview(int rewardIndex, const Node& pivot) {
  const auto shown = Streak().GetConfigData().rewardConfigs[rewardIndex].ShownReward();
  const bool isChest = shown && shown->ResourceType == ResourceType::chest_display;
  // A second tap on the same chest hides the bubble, and so does a tap on a reward that is not a
  // chest or a row without rewards. A tap on another chest moves the bubble there directly.
  if (rewardIndex == _currentPreviewIndex || !isChest) return HidePreview();
  _previewItemRewardUI->GetNode().SetActive(true);
  _previewItemRewardUI->InitData(Streak().GetRewardsFromCsv(rewardIndex), pivot);
  _currentPreviewIndex = rewardIndex;
}

void ModalWinStreak::HidePreview() {
  _previewItemRewardUI->GetNode().SetActive(false);
  // Without this, the next tap on the same chest would count as a second one and show nothing.
  _currentPreviewIndex = kNoPreview;
}

}  // namespace zv
