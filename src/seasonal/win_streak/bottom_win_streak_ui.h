#pragma once

#include "engine/scene/component.h"

namespace zv {

class CurrentWinStreakUI;
class TimeRemainUI;

/// The streak's steps under its name and countdown, for the foot of the win and lose popups, which give it 880 by 200.
/// It shows only while the event is open. The marker starts on the step before the current one.
class BottomWinStreakUI final : public Component {
 public:
  CurrentWinStreakUI& Strip() const { return *_strip; }

 private:
  void Build() override;
  void OnEnable() override;

  Ref<Node> _content;
  Ref<CurrentWinStreakUI> _strip;
  Ref<TimeRemainUI> _timeRemainUI;
};

}  // namespace zv
