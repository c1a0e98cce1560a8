#pragma once

#include <vector>

#include "engine/serial/field.h"

namespace zv {

struct PathTuningRange {
  int levelStart = 0;
  /// Negative: no upper bound.
  int levelEnd = 0;
  float fullPathSpeedMultiplier = 0;
  float speedMultiplier = 0;
  float minSpacing = 0;
  float maxSpacing = 0;

  static constexpr auto Fields = std::tuple{Field{"levelStart", &PathTuningRange::levelStart},
                                            Field{"levelEnd", &PathTuningRange::levelEnd},
                                            Field{"fullPathSpeedMultiplier", &PathTuningRange::fullPathSpeedMultiplier},
                                            Field{"speedMultiplier", &PathTuningRange::speedMultiplier},
                                            Field{"minSpacing", &PathTuningRange::minSpacing},
                                            Field{"maxSpacing", &PathTuningRange::maxSpacing}};
};

/// The speed and spacing on the path, by campaign level.
struct PathTuningRemoteConfig {
  std::vector<PathTuningRange> ranges;

  /// The index of the first range that holds the level, or -1.
  int FindRange(int level) const;
  /// 1 without a range, and for a value that is not above 0.
  float GetFullPathSpeedMultiplier(int level) const;
  float GetSpeedMultiplier(int level) const;
  /// 0 without a range, and never less.
  float GetMinSpacing(int level) const;
  float GetMaxSpacing(int level) const;

  static constexpr auto Fields = std::tuple{Field{"ranges", &PathTuningRemoteConfig::ranges}};
};

}  // namespace zv
