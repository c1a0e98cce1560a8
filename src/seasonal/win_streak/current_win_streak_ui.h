#pragma once

#include <vector>

#include "campaign/win/win_streak_strip.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace zv {

class WinStreakPointItem;

/// What a win is worth at every step of the streak, side by side across its node, with a marker on one of them. The
/// marker does not move while the event is closed.
class CurrentWinStreakUI final : public Component, public IWinStreakStrip {
 public:
  static constexpr float kHeight = 132;

  /// Whenever it is enabled, the marker starts on the current step, or else on the one before.
  explicit CurrentWinStreakUI(bool indicateCurrentWinStreak = true)
      : _indicateCurrentWinStreak(indicateCurrentWinStreak) {}

  /// From 0; clamped.
  void SetIndicateWinStreak(int index) override;
  void IndicateCurrentWinStreak() { SetIndicateWinStreak(_winStreakIndex); }
  void IndicateOldWinStreak();
  /// Slides the marker to the current step.
  Tween PlayNewWinStreakAnim(bool playSound) override;

  /// Added to the place of the step that the marker is on.
  Vec2 indicatorOffset{0, 0};

 private:
  void Build() override;
  void OnEnable() override;
  void ShowItems();
  /// The centre of that item, as a fraction of the width.
  static float PlaceOf(int index);
  void PlaceIndicator(float place);

  bool _indicateCurrentWinStreak;
  Ref<Node> _indicator;
  Ref<Node> _streakItemsContainer;
  /// One a step, made once and reused.
  std::vector<Ref<WinStreakPointItem>> _streakItems;
  /// The item of the current step.
  int _winStreakIndex = 0;
};

}  // namespace zv
