#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace zv {

/// The win streak's steps at the foot of the win and lose popups, with a marker on one of them. The streak makes it.
class IWinStreakStrip {
 public:
  virtual ~IWinStreakStrip() = default;
  /// From 0; clamped.
  virtual void SetIndicateWinStreak(int index) = 0;
  /// Slides the marker to the current step.
  virtual Tween PlayNewWinStreakAnim(bool playSound) = 0;
};

/// The strip, with the streak's name and countdown, on `node`, which is 880 by 200. It shows only while the event is
/// open. Made in app/catalog/.
IWinStreakStrip& AddWinStreakStrip(Node& node);

/// Halloween's dusters that the last won level brought, shown beside its coins; 0 outside the season. Made in
/// app/catalog/.
int LastWinDusters();

}  // namespace zv
