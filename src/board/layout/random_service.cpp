/*
 * Scatters points along the long segments of a path, or picks one in a circle. Both draw from the
 * shared generator, so a call also shifts what its other users get next.
 */
#include "board/layout/random_service.h"

#include "core/log/log_helper.h"
#include "engine/base/random.h"

namespace zv {

std::vector<Vec3> RandomService::GetPointsOnLongSegments(std::span<const Vec3> pathPoints, float minDistance,
                                                         int minPointsPerSegment, int maxPointsPerSegment,
                                                         float jitterPercentage) {
  if (pathPoints.size() < 2) {
    LogHelper::LogError("[PathRandomizer] Mảng phải có ít nhất 2 điểm để tạo thành chặng!");
    return {};
  }

  Random& random = Random::Shared();
  const int fewest = std::max(0, minPointsPerSegment);
  // A maximum below the minimum is raised to it: 3 and 1 always give 3 points.
  const int most = std::max(maxPointsPerSegment, fewest);
  std::vector<Vec3> points;
  for (size_t i = 0; i + 1 < pathPoints.size(); ++i) {
    // A segment of exactly minDistance gets no points.
    if (glm::distance(pathPoints[i], pathPoints[i + 1]) <= minDistance) continue;

    const int count = random.Range(fewest, most + 1);
    for (int j = 0; j < count; ++j) {
      // The middle of equal parts: two points lie at 0.25 and 0.75. The jitter is a share of the
      // whole segment, not of a part, so above 0.25 these two could change places.
      const float even = (static_cast<float>(j) + 0.5f) / static_cast<float>(count);
      points.push_back(
          Lerp(pathPoints[i], pathPoints[i + 1], even + random.Range(-jitterPercentage, jitterPercentage)));
    }
  }
  return points;
}

Vec2 RandomService::GetRandomInCircle(Vec2 center, float radius) {
  return center + radius * Random::Shared().InsideUnitCircle();
}

}  // namespace zv
