#pragma once

#include "engine/scene/component.h"

namespace zv {

class TextField;

/// Adds win-streak points, and schedules the test notification.
class CheatWinStreakPoint final : public Component {
 public:
  static void AddWinStreakPoint(int points);
  /// Adds `cheatPoint` points.
  void AddCheatPoint() const { AddWinStreakPoint(cheatPoint); }

  int cheatPoint = 1;

 private:
  void Build() override;
  void Grant() const;

  Ref<TextField> _input;
};

}  // namespace zv
