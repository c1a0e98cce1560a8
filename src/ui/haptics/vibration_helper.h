#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/process_state.h"
#include "engine/values/enum.h"

namespace zv {

ZV_ENUM(VibrationType, UI, MEDIUM, FX, HEAVY, ANIMAL, BOX_COMPLETE);

/// Vibrates the device, unless the player has switched that off.
class VibrationHelper {
 public:
  /// The player's switch, which `SettingService` keeps up to date.
  static inline const Owned<bool> isEnableVibrate{false};

  /// Cuts the running pattern short and plays that of the kind. A kind without one is silent.
  static void Vibrate(VibrationType type);
  /// One plain pulse; another within 0.15 seconds of game time is dropped.
  static void Vibrate(std::int64_t milliseconds);
  /// Alternating pauses and pulses in milliseconds, repeated from the index `repeat`, or played once for -1.
  static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
};

}  // namespace zv
