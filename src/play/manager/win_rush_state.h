#pragma once

#include <algorithm>

namespace zv {

/// The fast ending of a level that can only be won: the cars speed up, and taps and boosters are refused. It lasts
/// until the level is torn down.
struct ZizoVazaWinRushState {
  static inline bool IsActive = false;
  static inline float SpeedMultiplier = 1;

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
