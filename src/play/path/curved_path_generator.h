#pragma once

#include <span>

#include "play/path/baked_path.h"

namespace zv {

/// Turns a level's waypoints into a path with rounded corners.
class CurvedPathGenerator {
 public:
  static constexpr float DefaultCornerRadius = 0.5f;
  static constexpr int DefaultCornerSamples = 8;

  /// A `Loop` rounds every waypoint, a `Tunnel` all but its two ends. A corner never takes more than half of a leg.
  static BakedPath Bake(std::span<const Vec3> waypoints, PathType pathType,
                        int samplesPerSegment = DefaultCornerSamples, float cornerRadius = DefaultCornerRadius);
};

}  // namespace zv
