/*
 * Shows how far the player's points reach towards the next reward, and runs the loop that pays out
 * reward after reward. ShowOldNextRewardProgress moves the waiting points into the total, then
 * alternates between filling the bar and handing out a reward until the points no longer suffice.
 * The service owns points and claims; this component keeps just the bar and the reward picture, so
 * each round asks the service again.
 */
#include "seasonal/win_streak/win_streak_next_reward_progress_ui.h"

#include "campaign/resources/item_reward.h"
#include "engine/tween/tweens.h"
#include "playerdata/services/player_service.h"
#include "seasonal/win_streak/win_streak_service.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

constexpr float kCountSeconds = 0.4f;

WinStreakService& Streak() { return PlayerService::WinStreakService(); }

// A row that costs nothing counts as full, which also avoids dividing by zero. Surplus points are
// clamped: 80 of 60 gives 1.
float Fraction(int points, int required) {
  return required > 0 ? Clamp01(static_cast<float>(points) / static_cast<float>(required)) : 1;
}

}  // namespace

void WinStreakNextRewardProgressUI::Build() {
  _bar = kit::ProgressBar(GetNode(), "bar", kit::Tone::Yellow).Stretch(0, 0, 70, 0);
  Node& reward = GetNode().AddChild("reward");
  _nextRewardItem = reward.Add<ItemReward>(true);
  reward.Anchor(anchor::kRight).At(-66, 0).Sized(140, 146);
}

void WinStreakNextRewardProgressUI::ShowCurrentNextRewardProgress() {
  SetupNextRewardProgress(Streak().CurrentPoint(), Streak().CurrentPoint(), false);
}

Sequence WinStreakNextRewardProgressUI::SetupNextRewardProgress(int currentPoint, int previousPoint, bool isAnimated) {
  return SetupProgress(currentPoint, previousPoint, Streak().GetNextReward(), isAnimated);
}

// `previousPoint` matters for the animated count alone; the bar itself starts from the value it
// has.
Sequence WinStreakNextRewardProgressUI::SetupProgress(int currentPoint, int previousPoint,
                                                      const WinStreakRewardConfigCsv* nextReward, bool isAnimated) {
  const auto reward = nextReward ? nextReward->ShownReward() : std::nullopt;
  _nextRewardItem->GetNode().SetActive(reward.has_value());
  if (reward) _nextRewardItem->SetData(*reward);
  if (!nextReward) {
    _bar->SetValue(1);
    _bar->SetText(Localized("win_streak_max"));
    return {};
  }

  const int required = nextReward->pointRequire;
  const float end = Fraction(currentPoint, required);
  if (!isAnimated) {
    _bar->SetValue(end);
    ShowPoints(currentPoint, required);
    return {};
  }
  // After a handout the bar is still full, so it restarts from empty. With 20 of 40 points next,
  // the end is 0.5, which is below 1, and the bar runs from 0 to 0.5 instead of backwards.
  if (end <= _bar->Value()) _bar->SetValue(0);
  return Sequence(*this)
      .Append(tween::Value(*this, _bar->Value(), end, kCountSeconds, [this](float value) { _bar->SetValue(value); }))
      .Join(tween::Value(*this, static_cast<float>(previousPoint), static_cast<float>(currentPoint), kCountSeconds,
                         [this, required](float points) { ShowPoints(static_cast<int>(points), required); }));
}

void WinStreakNextRewardProgressUI::ShowPoints(int points, int required) {
  _bar->SetText(fmt::format("{0}/{1}", points, required));
}

// Example: a total of 30, 50 points waiting, and rows costing 60 and 40. The total becomes 80, the
// count runs from 30 to 60, and the first row is paid, leaving 20. The next count runs from 0 to
// 20, and the loop ends because 20 is less than 40.
Task<> WinStreakNextRewardProgressUI::ShowOldNextRewardProgress(Action onComplete) {
  ShowCurrentNextRewardProgress();
  int from = Streak().CurrentPoint();
  if (Streak().GetNextReward()) Streak().ConvertPointToAdd();

  while (const WinStreakRewardConfigCsv* next = Streak().GetNextReward()) {
    const int required = next->pointRequire;
    co_await SetupNextRewardProgress(std::min(required, Streak().CurrentPoint()), std::exchange(from, 0), true);
    // A new season may have begun meanwhile.
    if (Streak().GetNextReward() != next || Streak().CurrentPoint() < required) break;
    co_await HandOutNextReward();
  }
  ShowCurrentNextRewardProgress();
  if (onComplete) onComplete();
}

// The index and the price are read before the claim, because claiming moves the service on to the
// next row. The claim comes before the first wait, so the row is already paid for while the popup
// is open. It passes false because the popup is opened here.
Task<> WinStreakNextRewardProgressUI::HandOutNextReward() {
  const int index = Streak().GetNextRewardIndex();
  // A row that costs nothing grants nothing.
  const bool isGranted = Streak().GetNextReward()->pointRequire != 0;
  Task<> opening = UIService::ShowRewards(isGranted ? Streak().GetRewardsFromCsv(index) : std::vector<ResourceItem>{});
  Streak().TryClaimReward(index, false);
  co_await std::move(opening);

  // Waits for the popup itself, because there may be none, and then no callback would come.
  const Ref<Modal> popup(UIService::GetModal(ModalType::modal_show_rewards, ContainerKey::kModalPreview));
  // An empty reference ends the wait at once.
  co_await WaitUntil([popup] { return !popup; }, DestroyToken());
}

}  // namespace zv
