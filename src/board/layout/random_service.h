#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace zv {

/// Scatters the road's decoration, drawing from the game's shared generator.
class RandomService {
 public:
  /// Evenly spaced points on each segment longer than `minDistance`, each moved along it by up to the fraction
  /// `jitterPercentage` of its length. Logs an error for fewer than two points.
  static std::vector<Vec3> GetPointsOnLongSegments(std::span<const Vec3> pathPoints, float minDistance,
                                                   int minPointsPerSegment, int maxPointsPerSegment,
                                                   float jitterPercentage);
  static Vec2 GetRandomInCircle(Vec2 center, float radius);
};

}  // namespace zv
