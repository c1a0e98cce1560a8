#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace zv {

/// The bar of the streak's steps in the win and lose popups, which give it 880 by 200. It hides itself while the event
/// is closed.
class CurrentWinStreakUI final : public Component {
 public:
  // TODO(seasonal): the bar itself.
  void SetIndicateWinStreak(int /*index*/) {}
  Tween PlayNewWinStreakAnim(bool /*withSound*/) { return {}; }
};

}  // namespace zv
