#pragma once

#include "engine/scene/component.h"

namespace zv {

class TextField;

/// Adds win-streak points, and schedules the test notification.
class CheatWinStreakPoint final : public Component {
 public:
  static constexpr int kCheatPoint = 1;

  static void AddWinStreakPoint(int points);
  static void AddCheatPoint() { AddWinStreakPoint(kCheatPoint); }

 private:
  void Build() override;
  void Grant() const;

  Ref<TextField> _input;
};

}  // namespace zv
