/*
 * Holds a list that pairs kinds of vibration with patterns, which `VibrationHelper::Vibrate`
 * searches by kind.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/serial/field.h"
#include "platform/haptics/haptic_pattern.h"
#include "ui/haptics/vibration_helper.h"

namespace zv {

struct HapticEntry {
  VibrationType type = VibrationType::UI;
  HapticPattern pattern;

  static constexpr auto Fields = std::tuple{Field{"type", &HapticEntry::type}, Field{"pattern", &HapticEntry::pattern}};
};

/// How each kind of vibration feels.
struct HapticSO {
  static constexpr std::string_view kAssetKey = "Vibrate.HapticSO";

  // A later entry of a type that is already listed is never reached. `TryGetPattern` points into
  // this list, so its result lasts only while the list stays unchanged.
  std::vector<HapticEntry> patterns;

  /// That of the kind's first entry, or null.
  const HapticPattern* TryGetPattern(VibrationType type) const {
    for (const HapticEntry& entry : patterns) {
      if (entry.type == type) return &entry.pattern;
    }
    return nullptr;
  }

  static constexpr auto Fields = std::tuple{Field{"patterns", &HapticSO::patterns}};
};

}  // namespace zv
