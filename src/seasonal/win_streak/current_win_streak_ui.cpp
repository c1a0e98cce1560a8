/*
 * Sets the streak's steps side by side in equal slots and moves a marker between them by its
 * anchor, a fraction of the width. ShowItems has to run before the marker is placed, because it
 * finds the current step, from which the marker's start and the slide's target are taken.
 */
#include "seasonal/win_streak/current_win_streak_ui.h"

#include "engine/tween/tweens.h"
#include "playerdata/services/player_service.h"
#include "seasonal/win_streak/win_streak_point_item.h"
#include "seasonal/win_streak/win_streak_service.h"
#include "ui/audio/audio_utils.h"
#include "ui/kit/kit.h"

namespace zv {
namespace {

constexpr float kSlideSeconds = 0.6f;
/// After more wins than this, the last one left the marker where it was.
constexpr int kWinsToLastStep = 4;

const WinStreakService& Streak() { return PlayerService::WinStreakService(); }
// At least 1, because it divides the width and bounds the clamp in PlaceOf: an empty configuration
// would otherwise divide by zero.
int StepCount() { return std::max(Streak().MaxConsecutiveWin(), 1); }

}  // namespace

void CurrentWinStreakUI::Build() {
  kit::Picture(GetNode(), "plate", "WinStreak/strip").Stretch();
  Node& inside = GetNode().AddChild("steps").Stretch(18, 14, 18, 20);
  _indicator = kit::Picture(inside, "indicator", "WinStreak/indicator").GetNode();
  _streakItemsContainer = inside.AddChild("items").Stretch();
}

void CurrentWinStreakUI::OnEnable() {
  ShowItems();
  if (_indicateCurrentWinStreak) {
    IndicateCurrentWinStreak();
  } else {
    IndicateOldWinStreak();
  }
}

void CurrentWinStreakUI::ShowItems() {
  const float width = _streakItemsContainer->Size().x / static_cast<float>(StepCount());
  _indicator->Sized(width + 8, kHeight + 4);
  const int count = Streak().MaxConsecutiveWin();
  // The items are added to but not removed. If the configuration shrinks, the loop below hides the
  // surplus.
  while (std::ssize(_streakItems) < count) {
    Node& item = _streakItemsContainer->AddChild(fmt::format("step_{}", _streakItems.size() + 1));
    _streakItems.push_back(item.Add<WinStreakPointItem>());
  }
  // Stays 0, the first item, when no step matches the current streak.
  _winStreakIndex = 0;
  for (int index = 0; index < std::ssize(_streakItems); ++index) {
    Node& item = _streakItems[index]->GetNode().SetActive(index < count);
    if (index >= count) continue;
    const bool isCurrent = index + 1 == Streak().CurrentWinStreak();
    _streakItems[index]->SetData(Streak().GetWinStreakPoint(index + 1), isCurrent);
    if (isCurrent) _winStreakIndex = index;
    item.Anchor({PlaceOf(index), 0.5f}).At(0, 4).Sized(width * 0.85f, 80);
  }
}

float CurrentWinStreakUI::PlaceOf(int index) {
  // The half puts the place in the middle of the slot: of 5 steps, index 2 gives 2.5 / 5 = 0.5. An
  // index of -1 is clamped to 0 and gives 0.1.
  return (static_cast<float>(Clamp(index, 0, StepCount() - 1)) + 0.5f) / static_cast<float>(StepCount());
}

void CurrentWinStreakUI::PlaceIndicator(float place) {
  _indicator->Anchor({place, 0.5f}).At(indicatorOffset.x, indicatorOffset.y);
}

void CurrentWinStreakUI::SetIndicateWinStreak(int index) {
  if (Streak().IsOpenEvent()) PlaceIndicator(PlaceOf(index));
}

void CurrentWinStreakUI::IndicateOldWinStreak() {
  // After 3 wins with the current step at index 2, the marker starts at index 1 and has one step
  // to slide. After 5 it starts on the current step. At index 0 the -1 is clamped away in PlaceOf.
  SetIndicateWinStreak(Streak().CurrentConsecutiveWin() > kWinsToLastStep ? _winStreakIndex : _winStreakIndex - 1);
}

Tween CurrentWinStreakUI::PlayNewWinStreakAnim(bool playSound) {
  // With the event closed the caller gets an empty tween, and the sound is not played either.
  if (!Streak().IsOpenEvent()) return {};
  if (playSound) AudioUtils::PlaySound(SoundEffectName::win_streak_5).Forget();
  // Starts from where the marker stands now, so the slide is right whichever call placed it last.
  return tween::Value(*this, _indicator->AnchorMin().x, PlaceOf(_winStreakIndex), kSlideSeconds,
                      [this](float place) { PlaceIndicator(place); })
      .Eased(Ease::InOutSine);
}

}  // namespace zv
