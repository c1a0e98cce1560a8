#pragma once

#include <vector>

#include "author/level_design.h"
#include "board/level/level_enums.h"
#include "engine/base/math.h"

namespace zv {
class Random;
}

namespace zv::author {

/// A place for a box beside the road.
struct Berth {
  /// The middle of the road in front of the gate.
  Vec2 stop{0};
  /// The way that the gate faces.
  Vec2 facing{0};
};

struct Road {
  PathType type = PathType::Loop;
  std::vector<Vec2> waypoints = {};
  /// In reading order: from the top, then from the left.
  std::vector<Berth> berths = {};
};

struct BoxRange {
  int fewest = 0;
  int most = 0;
};

/// The numbers of boxes with which the shape fills a phone's screen well.
BoxRange BoxRangeOf(Shape shape);
/// With a berth for each box. The dice stretch and mirror it, and choose the way that the animals run.
Road LayRoad(Shape shape, int boxes, Random& dice);

}  // namespace zv::author
