#pragma once

#include "engine/scene/component.h"

namespace zv {

class Text;

/// One step of the streak strip: what a win is worth there.
class WinStreakPointItem final : public Component {
 public:
  void SetData(int point, bool isCurrentStreak);
  bool IsCurrentStreak() const { return _isCurrentStreak; }

 private:
  void Build() override;

  Ref<Text> _pointText;
  bool _isCurrentStreak = false;
};

}  // namespace zv
