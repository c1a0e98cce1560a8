#include "seasonal/win_streak/current_win_streak_ui.h"

#include "engine/tween/tweens.h"
#include "playerdata/services/player_service.h"
#include "seasonal/win_streak/win_streak_service.h"
#include "ui/audio/audio_utils.h"
#include "ui/kit/kit.h"

namespace zv {
namespace {

constexpr float kSlideSeconds = 0.6f;
/// After more wins than this, the last one left the marker where it was.
constexpr int kWinsToLastStep = 4;

const WinStreakService& Streak() { return PlayerService::WinStreakService(); }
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
  _streakItemsContainer->DestroyChildren();
  for (int index = 0; index < Streak().MaxConsecutiveWin(); ++index) {
    kit::Label(*_streakItemsContainer, fmt::format("step_{}", index + 1),
               fmt::format("x{0}", Streak().GetWinStreakPoint(index + 1)), kit::kNumber)
        .Anchor({PlaceOf(index), 0.5f})
        .At(0, 4)
        .Sized(width * 0.85f, 80);
  }
}

int CurrentWinStreakUI::CurrentIndex() { return Streak().CurrentWinStreak() - 1; }

float CurrentWinStreakUI::PlaceOf(int index) {
  return (static_cast<float>(Clamp(index, 0, StepCount() - 1)) + 0.5f) / static_cast<float>(StepCount());
}

void CurrentWinStreakUI::PlaceIndicator(float place) { _indicator->Anchor({place, 0.5f}); }

void CurrentWinStreakUI::SetIndicateWinStreak(int index) {
  if (Streak().IsOpenEvent()) PlaceIndicator(PlaceOf(index));
}

void CurrentWinStreakUI::IndicateOldWinStreak() {
  SetIndicateWinStreak(Streak().CurrentConsecutiveWin() > kWinsToLastStep ? CurrentIndex() : CurrentIndex() - 1);
}

Tween CurrentWinStreakUI::PlayNewWinStreakAnim(bool playSound) {
  if (!Streak().IsOpenEvent()) return {};
  if (playSound) AudioUtils::PlaySound(SoundEffectName::win_streak_5).Forget();
  return tween::Value(*this, _indicator->AnchorMin().x, PlaceOf(CurrentIndex()), kSlideSeconds,
                      [this](float place) { PlaceIndicator(place); })
      .Eased(Ease::InOutSine);
}

}  // namespace zv
