/*
 * Treats a list of points as a line measured by length. The constructor stores the running length
 * at each point, and the lookups turn a distance into a position or direction, or a point into the
 * nearest distance. The stored lengths never decrease, which the binary search in PointAt relies
 * on.
 */
#include "play/path/baked_path.h"

#include <limits>
#include <utility>

namespace zv {
namespace {

/// The direction is taken between the points this far behind and ahead.
constexpr float kDirectionReach = 0.05f;
constexpr float kMinSqrDirection = 1e-4f;
constexpr float kMinSqrSegment = 1e-8f;
constexpr Vec3 kNoDirection{0, 0, 1};

}  // namespace

BakedPath::BakedPath(std::vector<Vec3> positions, PathType type, std::vector<ArcInfo> arcs)
    : _positions(std::move(positions)), _arcs(std::move(arcs)), _type(type) {
  _cumLengths.resize(_positions.size());
  for (size_t i = 1; i < _positions.size(); ++i)
    _cumLengths[i] = _cumLengths[i - 1] + glm::distance(_positions[i - 1], _positions[i]);
}

Vec3 BakedPath::PointAt(float distance) const {
  if (_positions.empty()) return Vec3(0);

  // With lengths 0, 2 and 5, distance 3 gives next = 2 and a third of the way from point 1 to
  // point 2. Distances beyond either end give that end.
  const auto next =
      static_cast<size_t>(std::lower_bound(_cumLengths.begin(), _cumLengths.end(), distance) - _cumLengths.begin());
  if (next == 0) return _positions.front();
  if (next == _positions.size()) return _positions.back();
  return Lerp(_positions[next - 1], _positions[next], InverseLerp(_cumLengths[next - 1], _cumLengths[next], distance));
}

Vec3 BakedPath::GetPositionAtDistance(float distance) const {
  const float length = TotalLength();
  return PointAt(length > 0 ? Repeat(distance, length) : 0);
}

Vec3 BakedPath::GetDirectionAtDistance(float distance) const {
  // A tunnel stops at its ends, while other paths wrap: at distance 0 of a length of 10 the
  // samples lie at 9.95 and 0.05.
  const auto pointAt = [this](float d) { return _type == PathType::Tunnel ? PointAt(d) : GetPositionAtDistance(d); };
  const Vec3 chord = pointAt(distance + kDirectionReach) - pointAt(distance - kDirectionReach);
  return SqrLength(chord) > kMinSqrDirection ? glm::normalize(chord) : kNoDirection;
}

float BakedPath::FindNearestDistance(Vec3 point) const {
  float nearest = 0;
  float leastSqrGap = std::numeric_limits<float>::max();
  for (size_t i = 0; i + 1 < _positions.size(); ++i) {
    const Vec3 segment = _positions[i + 1] - _positions[i];
    const float sqrLength = SqrLength(segment);
    // A segment of no length would make the division below a division by zero.
    if (sqrLength < kMinSqrSegment) continue;

    const float t = Clamp01(glm::dot(point - _positions[i], segment) / sqrLength);
    const float sqrGap = SqrLength(_positions[i] + segment * t - point);
    if (sqrGap < leastSqrGap) {
      leastSqrGap = sqrGap;
      nearest = _cumLengths[i] + t * std::sqrt(sqrLength);
    }
  }
  return nearest;
}

}  // namespace zv
