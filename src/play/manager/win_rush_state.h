#pragma once

#include <algorithm>

#include "engine/base/process_state.h"

namespace zv {

/// The fast ending of a level that can only be won: the cars speed up, and taps and boosters are refused. It lasts
/// until the level is torn down.
struct ZizoVazaWinRushState {
  static inline const Owned<bool> IsActive{false};
  static inline const Owned<float> SpeedMultiplier{1.0f};

  static void Activate(float multiplier) {
    IsActive = true;
    SpeedMultiplier = std::max(multiplier, 1.0f);
  }

  static void Reset() {
    IsActive = false;
    SpeedMultiplier = 1;
  }
};

}  // namespace zv
