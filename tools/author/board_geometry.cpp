/*
 * Works out and checks the layout of an authored level: the road, the boxes beside it, the bounds
 * and the counter. Pave lays the road and Moor sets a box against it; FrameBoard then derives the
 * bounds and finds room for the counter. AddSparePen builds on those bounds, so it has to come
 * after FrameBoard. FindLayoutFault measures the finished level again with the same helpers. The
 * measuring goes through Ground, which bakes the road when constructed but reads the boxes from
 * the level at each call.
 */
#include "author/board_geometry.h"

#include <array>
#include <limits>

#include <fmt/format.h>

#include "board/builder/level_fitter.h"

namespace zv::author {
namespace {

constexpr float kHalfRoad = 1.5f;
constexpr float kCornerRadius = 3;
/// Gates that face the same way stand at least this far apart, so that animals can tell them apart.
constexpr float kNeighbourPitch = 7;
constexpr float kAnimalLength = 2.7f;
// Width along the road, then depth away from it, as for a box whose gate faces up or down.
constexpr Vec2 kSparePenSize{6, 8};
constexpr Vec2 kCounterSize{7, 3.4f};
/// The counter's default place is this far under the board.
constexpr float kCounterDrop = 0.5f;
/// A tunnel's mouth covers about this much round the end of its road.
constexpr Vec2 kMouthSize{5.6f, 5.6f};
/// Its proportions are the display area's. On a bigger board the animals would be too small for a phone.
constexpr Vec2 kLargestBoard{47, 72};
constexpr float kGridStep = 0.5f;
// Absorbs rounding where things are meant to touch: a box's front edge lies exactly on the road's
// edge.
constexpr float kTolerance = 0.05f;
constexpr float kFar = std::numeric_limits<float>::max();

/// By `GateDirection`.
constexpr std::array<Vec2, 4> kFacings{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

bool IsSpare(const BoxData& box) { return box.holderType == BoxHolderType::ExtraHolder; }

Rect FootprintOf(const BoxData& box) {
  // Sizes are stored for a gate facing up or down and swap for a sideways one: a 6 by 8 box facing
  // right covers 8 by 6.
  return Rect::FromCenter(box.worldPosition, FacingOf(box).x == 0 ? box.size : Vec2(box.size.y, box.size.x));
}

/// Negative when they overlap.
float Gap(const Rect& a, const Rect& b) {
  const Vec2 apart = glm::max(a.min - b.max, b.min - a.max);
  // Apart on both axes, the distance is corner to corner: (3, 4) gives 5. Otherwise the larger
  // value decides: (2, -1) gives 2, and (-1, -3) gives -1, an overlap.
  return apart.x > 0 && apart.y > 0 ? glm::length(apart) : std::max(apart.x, apart.y);
}

/// A level's road and boxes, as things to keep clear of.
class Ground {
 public:
  // Keeps a reference, so the level must outlive this. Build a new one after changing the road.
  // The road needs some length, as Bounds starts from its first sample.
  explicit Ground(const VarUrizlevelData& level) : _level(level), _path(ZizoVazaLevelFitter::BakePathRaw(level)) {
    for (float arc = 0; arc < _path.TotalLength(); arc += kGridStep)
      _road.emplace_back(_path.GetPositionAtDistance(arc));
  }

  float GapToRoad(const Rect& rect) const {
    float gap = kFar;
    for (const Vec2 point : _road) gap = std::min(gap, Gap(rect, {point, point}) - kHalfRoad);
    // A loop has no ends and so no tunnel mouths.
    if (_level.pathType == PathType::Loop) return gap;
    for (const Vec2 end : {_level.pathWaypoints.front(), _level.pathWaypoints.back()}) {
      gap = std::min(gap, Gap(rect, Rect::FromCenter(end, kMouthSize)));
    }
    return gap;
  }

  // The exception is matched by address, so it must point into this level's own boxes; a copy
  // would be found to overlap itself. With no other box the result is kFar.
  float GapToBoxes(const Rect& rect, const BoxData* except = nullptr) const {
    float gap = kFar;
    for (const BoxData& box : _level.PresentBoxes()) {
      if (&box != except) gap = std::min(gap, Gap(rect, FootprintOf(box)));
    }
    return gap;
  }

  /// The road runs straight past the gate, at the right distance.
  bool Serves(const BoxData& box) const {
    // Swapping the facing's parts gives the road's direction: (1, 0) becomes (0, 1).
    const Vec2 along{FacingOf(box).y, FacingOf(box).x};
    return std::ranges::all_of(std::array{-1.5f, 0.0f, 1.5f}, [&](float offset) {
      const Vec3 point(StopOf(box) + along * offset, 0);
      // The stop and the points 1.5 to either side must be within 0.1 of the road, which rules out
      // gates on a bend.
      return glm::distance(point, _path.GetPositionAtDistance(_path.FindNearestDistance(point))) < 2 * kTolerance;
    });
  }

  /// The road and the boxes, without the spare pen.
  Rect Bounds() const {
    // Starts from a point of the road, since an empty rectangle at the origin would pull the
    // origin into the bounds.
    Rect bounds{_road.front(), _road.front()};
    for (const Vec3& point : _path.Positions()) bounds = bounds.Including(Vec2(point));
    bounds = {bounds.min - kHalfRoad, bounds.max + kHalfRoad};
    for (const BoxData& box : _level.PresentBoxes()) {
      if (!IsSpare(box)) bounds = bounds.Union(FootprintOf(box));
    }
    return bounds;
  }

 private:
  const VarUrizlevelData& _level;
  BakedPath _path;
  std::vector<Vec2> _road;
};

// Reads the active bounds, so these must be set first. The level stores the counter's place as an
// offset from here.
Vec2 CounterHome(const VarUrizlevelData& level) {
  return level.levelBoundsActive.At({0.5f, 0}) - Vec2(0, kCounterDrop);
}

Rect CounterOf(const VarUrizlevelData& level) {
  return Rect::FromCenter(CounterHome(level) + level.pathCounterOffset, kCounterSize);
}

/// How far the board has to shrink to fit the screen: 1 for the largest.
float Bulk(const Rect& bounds) { return std::max(bounds.Width() / kLargestBoard.x, bounds.Height() / kLargestBoard.y); }

/// A roomy place near the middle of the board; failing that, one just under or over it.
Vec2 FindCounterPlace(const Ground& ground, const Rect& bounds) {
  constexpr float kAmpleRoom = 3;
  constexpr float kWorthOfRoom = 3;
  constexpr float kCostOfBulk = 300;
  // Half the board plus a whole counter each way, so places fully outside are tried too. A 40 by
  // 60 board gives 54 columns and 66 rows to each side of the middle.
  const Vec2 steps = glm::floor((bounds.Size() / 2.0f + kCounterSize) / kGridStep);
  Vec2 best{0};
  float bestScore = -kFar;
  for (float row = -steps.y; row <= steps.y; ++row) {
    for (float column = -steps.x; column <= steps.x; ++column) {
      const Vec2 offset = Vec2(column, row) * kGridStep;
      const Rect counter = Rect::FromCenter(bounds.Center() + offset, kCounterSize);
      const float gapToBoxes = ground.GapToBoxes(counter);
      if (gapToBoxes < 0) continue;
      // Room beyond 3 earns nothing more, so among roomy places the one nearest the middle wins.
      const float room = std::min({gapToBoxes, ground.GapToRoad(counter), kAmpleRoom});
      // A unit of room is worth three units of distance. Inside the bounds the bulk is the same
      // everywhere; growing a board limited by its height costs about 4 points per unit (300 /
      // 72).
      const float score = room * kWorthOfRoom - glm::length(offset) - Bulk(bounds.Union(counter)) * kCostOfBulk;
      if (room < kTolerance || score <= bestScore) continue;
      best = counter.Center();
      bestScore = score;
    }
  }
  return best;
}

/// Every place along the road, on either side.
std::vector<Berth> Roadsides(const VarUrizlevelData& level) {
  std::vector<Berth> berths;
  const auto& corners = level.pathWaypoints;
  // In a loop, leg 0 joins the last corner to the first. An open road has no such leg.
  for (std::size_t leg = level.pathType == PathType::Loop ? 0 : 1; leg < corners.size(); ++leg) {
    const Vec2 from = corners[(leg + corners.size() - 1) % corners.size()];
    const Vec2 run = corners[leg] - from;
    // Gates face four ways only, so a slanted leg offers no berth.
    if (run.x != 0 && run.y != 0) continue;
    const Vec2 along = glm::sign(run);
    // The leg's end is left out, being the start of the next. Places on bends or at mouths are
    // included; the caller has to filter them.
    for (float distance = 0; distance < glm::length(run); distance += kGridStep) {
      for (const float side : {-1.0f, 1.0f}) berths.push_back({from + along * distance, Vec2(along.y, along.x) * side});
    }
  }
  return berths;
}

/// Whether two boxes whose stops lie `apart` stand too close for animals to tell their gates apart.
bool StandTooClose(const BoxData& box, const BoxData& other, float apart) {
  // Gates facing different ways may stand closer than this.
  return box.gateDirection == other.gateDirection && apart < kNeighbourPitch - kTolerance;
}

}  // namespace

// Appends the waypoints, so the level must not have any yet.
void Pave(VarUrizlevelData& level, const Road& road) {
  level.pathType = road.type;
  level.cornerRadius = kCornerRadius;
  // Adding zero keeps "-0" out of the files.
  for (const Vec2 point : road.waypoints) level.pathWaypoints.push_back(point + 0.0f);
}

// The reverse of StopOf. The box needs its size first: with depth 8, a stop at (10, 0) and a gate
// facing up, the centre lands at (10, -5.5).
void Moor(BoxData& box, const Berth& berth) {
  // The position in kFacings is the enum's value, so both must keep the same order. The facing
  // must be exactly one of the four.
  box.gateDirection = static_cast<GateDirection>(std::ranges::find(kFacings, berth.facing) - kFacings.begin());
  box.worldPosition = berth.stop - berth.facing * (box.size.y / 2 + kHalfRoad) + 0.0f;
}

Vec2 FacingOf(const BoxData& box) { return kFacings.at(static_cast<std::size_t>(box.gateDirection)); }

Vec2 StopOf(const BoxData& box) { return box.worldPosition + FacingOf(box) * (box.size.y / 2 + kHalfRoad); }

int LongestQueue(const VarUrizlevelData& level) {
  // The game rounds the bends further, which shortens the road a little.
  constexpr float kAfterSmoothing = 0.95f;
  // Rounded down to whole animals: a road of 100 gives 100 * 0.95 / 2.7 = 35.2, so 35.
  return FloorToInt(ZizoVazaLevelFitter::BakePathRaw(level).TotalLength() * kAfterSmoothing / kAnimalLength);
}

void FrameBoard(VarUrizlevelData& level) {
  const Ground ground(level);
  // Must come before the next line, because CounterHome reads the active bounds. It also drops any
  // spare pen from the outer bounds.
  level.levelBounds = level.levelBoundsActive = ground.Bounds();
  level.pathCounterOffset = FindCounterPlace(ground, level.levelBoundsActive) - CounterHome(level);
}

// Tries the berths along the road and keeps the cheapest that fits. Returns false, with the level
// unchanged, when none does.
bool AddSparePen(VarUrizlevelData& level) {
  constexpr float kNearestGate = 3;
  constexpr float kElbowRoom = 0.3f;
  constexpr float kCostOfBulk = 1000;
  constexpr float kCostOfMovingCounter = 1000;
  const Ground ground(level);
  std::optional<BoxData> best;
  float leastCost = kFar;
  for (const Berth& berth : Roadsides(level)) {
    BoxData pen{.holderType = BoxHolderType::ExtraHolder, .slotCount = 4, .size = kSparePenSize};
    Moor(pen, berth);
    const Rect footprint = FootprintOf(pen);
    const auto sharesStop = [&](const BoxData& box) {
      const float apart = glm::distance(StopOf(box), berth.stop);
      return apart < kNearestGate || StandTooClose(box, pen, apart);
    };
    // Growing the board matters most: a unit more on a board limited by its width costs about 21
    // (1000 / 47), against 1 per unit from the middle. Covering the counter costs so much that it
    // is a last resort.
    const float cost = Bulk(level.levelBounds.Union(footprint)) * kCostOfBulk +
                       glm::distance(footprint.Center(), level.levelBounds.Center()) +
                       (footprint.Overlaps(CounterOf(level)) ? kCostOfMovingCounter : 0);
    // The cost is compared first to skip the slower geometry for berths that cannot win. The road
    // may be touched within the tolerance, since the pen's front lies on its edge.
    if (cost >= leastCost || ground.GapToBoxes(footprint) < kElbowRoom || ground.GapToRoad(footprint) < -kTolerance ||
        std::ranges::any_of(level.PresentBoxes(), sharesStop) || !ground.Serves(pen)) {
      continue;
    }
    best = pen;
    leastCost = cost;
  }
  if (!best) return false;
  level.boxes.push_back(best);
  // The pen is already among the boxes, so the new search for the counter avoids it. The outer
  // bounds are widened afterwards because FrameBoard resets them.
  if (FootprintOf(*best).Overlaps(CounterOf(level))) FrameBoard(level);
  level.levelBounds = level.levelBounds.Union(FootprintOf(*best));
  return true;
}

// Reports the first fault found, or nothing. Box numbers are positions in the level's list, with
// empty entries counted.
std::optional<std::string> FindLayoutFault(const VarUrizlevelData& level) {
  const Ground ground(level);
  for (int index = 0; index < std::ssize(level.boxes); ++index) {
    if (!level.boxes[index]) continue;
    const BoxData& box = *level.boxes[index];
    if (ground.GapToBoxes(FootprintOf(box), &box) < 0) return fmt::format("box {} overlaps another", index);
    if (ground.GapToRoad(FootprintOf(box)) < -kTolerance) return fmt::format("box {} overlaps the road", index);
    if (!ground.Serves(box)) return fmt::format("box {} does not face a straight leg", index);
    // Starting after the current box compares each pair once.
    for (int other = index + 1; other < std::ssize(level.boxes); ++other) {
      if (!level.boxes[other]) continue;
      const BoxData& neighbour = *level.boxes[other];
      if (StandTooClose(box, neighbour, glm::distance(StopOf(box), StopOf(neighbour)))) {
        return fmt::format("boxes {} and {} stand too close", index, other);
      }
    }
  }
  const Rect active = ground.Bounds();
  const Rect counter = CounterOf(level);
  // Stored bounds go stale when the road or a box other than the spare pen moves; FrameBoard has
  // to run again then.
  if (glm::distance(active.min, level.levelBoundsActive.min) > kTolerance ||
      glm::distance(active.max, level.levelBoundsActive.max) > kTolerance) {
    return "the active bounds are not those of the content";
  }
  if (ground.GapToBoxes(counter) < 0 || ground.GapToRoad(counter) < 0) return "the counter covers something";
  // The counter counts towards the size but the spare pen does not. A width of 48 fails, as 48 /
  // 47 is over 1.
  if (Bulk(active.Union(counter)) > 1) return "the board is too big for a phone";
  if (level.pathCapacity > LongestQueue(level)) return "the road is too short for its capacity";
  return std::nullopt;
}

}  // namespace zv::author
