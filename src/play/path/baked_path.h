#pragma once

#include <vector>

#include "board/level/level_enums.h"
#include "engine/base/math.h"

namespace zv {

/// One rounded corner of a baked path: a quadratic curve whose control point is the waypoint.
struct ArcInfo {
  /// Indices into `BakedPath::Positions` of the point where the arc begins and of its last sample.
  int Start = 0;
  int End = 0;
  Vec3 From{0};
  Vec3 Control{0};
  Vec3 To{0};
};

/// A dense polyline in level space, on which a place is one number: its arc distance from the start. A `Loop` repeats
/// its first point at the end.
class BakedPath {
 public:
  /// No points, and length 0.
  BakedPath() = default;
  BakedPath(std::vector<Vec3> positions, PathType type, std::vector<ArcInfo> arcs = {});

  const std::vector<Vec3>& Positions() const { return _positions; }
  /// Empty for a smoothed path.
  const std::vector<ArcInfo>& Arcs() const { return _arcs; }
  float TotalLength() const { return _cumLengths.empty() ? 0 : _cumLengths.back(); }
  PathType Type() const { return _type; }

  /// The distance wraps on both kinds of path: `TotalLength` is the start again.
  Vec3 GetPositionAtDistance(float distance) const;
  /// A unit vector, or (0, 0, 1) where the path has no direction. On a `Tunnel` it never looks across the ends, so
  /// wrap a distance that may lie beyond them first.
  Vec3 GetDirectionAtDistance(float distance) const;
  /// The arc distance of the nearest place on the path; the first of several.
  float FindNearestDistance(Vec3 point) const;

 private:
  /// Stops at the ends.
  Vec3 PointAt(float distance) const;

  std::vector<Vec3> _positions;
  std::vector<float> _cumLengths;
  std::vector<ArcInfo> _arcs;
  PathType _type = PathType::Loop;
};

}  // namespace zv
