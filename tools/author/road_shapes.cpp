#include "author/road_shapes.h"

#include <array>
#include <tuple>

#include "engine/base/random.h"

namespace zv::author {
namespace {

/// From one box to its neighbour.
constexpr float kPitch = 7;
/// Of a straight leg past its outermost box, for the bend.
constexpr float kBend = 2;
/// Between two legs with only the counter between them.
constexpr float kNarrow = 11;
/// Between two legs with a pen between them.
constexpr float kPenDeep = 18.5f;

constexpr Vec2 kUp{0, 1};
constexpr Vec2 kDown{0, -1};
constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};

/// Half the length of a leg that serves so many boxes.
float Reach(int boxes) { return static_cast<float>(boxes) * kPitch / 2 + kBend; }
int BiggerHalf(int boxes) { return (boxes + 1) / 2; }

/// Boxes side by side on one side of the road, centred on `middle`.
void Line(Road& road, int count, Vec2 middle, Vec2 side) {
  const Vec2 along = glm::abs(Vec2(side.y, side.x));
  for (int place = 0; place < count; ++place) {
    const float offset = (static_cast<float>(place) - static_cast<float>(count - 1) / 2) * kPitch;
    road.berths.push_back({middle + along * offset, -side});
  }
}

Road Rectangle(float x, float y) { return {.waypoints = {{-x, -y}, {x, -y}, {x, y}, {-x, y}}}; }

/// Adds a row of boxes above the road and one below it.
Road BetweenRows(Road road, int above, int below, float y) {
  Line(road, above, {0, y}, kUp);
  Line(road, below, {0, -y}, kDown);
  return road;
}

/// Adds a column of boxes on either side of the road.
Road BetweenColumns(Road road, int boxes, float x) {
  Line(road, BiggerHalf(boxes), {-x, 0}, kLeft);
  Line(road, boxes / 2, {x, 0}, kRight);
  return road;
}

// A shape takes its number of boxes, and a stretch of 0, 1 or 2 units.

Road Paddock(int boxes, float stretch) {
  const float y = 5 + stretch;
  return BetweenRows(Rectangle(Reach(BiggerHalf(boxes)), y), BiggerHalf(boxes), boxes / 2, y);
}

/// A long row over a short one, with slanting sides.
Road Kite(int boxes, float stretch) {
  const int above = boxes / 2 + 1;
  const float top = Reach(above);
  const float bottom = Reach(boxes - above) - 1;
  const float y = 8 + stretch;
  const Road road{.waypoints = {{-bottom, -y}, {bottom, -y}, {top, y - 9}, {top, y}, {-top, y}, {-top, y - 9}}};
  return BetweenRows(road, above, boxes - above, y);
}

Road Octagon(int boxes, float stretch) {
  constexpr float kCut = 4;
  const float x = Reach(BiggerHalf(boxes)) - 1.5f;
  const float y = 8 + stretch;
  const float side = x + kCut;
  const float low = y - kCut;
  const Road road{
      .waypoints = {{-x, -y}, {x, -y}, {side, -low}, {side, low}, {x, y}, {-x, y}, {-side, low}, {-side, -low}}};
  return BetweenRows(road, BiggerHalf(boxes), boxes / 2, y);
}

Road Hourglass(int boxes, float stretch) {
  const float x = Reach(BiggerHalf(boxes));
  const float y = 13 + stretch / 2;
  const float hip = y - 8.5f;
  const float waist = x - 4.5f;
  Road road{.waypoints = {{x, -y}, {x, -hip}, {waist, 0}, {x, hip}, {x, y}}};
  for (const Vec2 point : std::vector(road.waypoints)) road.waypoints.push_back(-point);
  return BetweenRows(road, BiggerHalf(boxes), boxes / 2, y);
}

/// A tall loop with all its boxes on one side.
Road Comb(int boxes, float stretch) {
  const float x = (kNarrow + stretch) / 2;
  Road road = Rectangle(x, Reach(boxes));
  Line(road, boxes, {-x, 0}, kLeft);
  return road;
}

/// A column at the side, two boxes on top and, on a big board, two below.
Road Corner(int boxes, float stretch) {
  const int below = boxes >= 8 ? 2 : 0;
  const int beside = boxes - 2 - below;
  const float x = Reach(2) - 1 + stretch / 2;
  Road road = BetweenRows(Rectangle(x, Reach(beside)), 2, below, Reach(beside));
  Line(road, beside, {-x, 0}, kLeft);
  return road;
}

/// An L, with a column along its shaft and a row under its sole.
Road Boot(int boxes, float stretch) {
  const int under = boxes >= 8 ? 4 : 3;
  const int beside = boxes - under;
  const float x = Reach(4) - 1;
  const float shaft = -x + kNarrow + stretch;
  const float instep = 8;
  const float top = instep + 2 * Reach(beside);
  Road road{.waypoints = {{-x, 0}, {x, 0}, {x, instep}, {shaft, instep}, {shaft, top}, {-x, top}}};
  Line(road, under, {0, 0}, kDown);
  Line(road, beside, {shaft, (instep + top) / 2 + 1}, kRight);
  return road;
}

/// A tall loop between two columns.
Road Avenue(int boxes, float stretch) {
  const float x = kNarrow / 2;
  return BetweenColumns(Rectangle(x, Reach(BiggerHalf(boxes)) + stretch), boxes, x);
}

/// Boxes on all four sides.
Road Courtyard(int boxes, float) {
  const int beside = boxes - 4;
  const float x = Reach(2) - 1.5f;
  const float y = Reach(BiggerHalf(beside));
  return BetweenColumns(BetweenRows(Rectangle(x, y), 2, 2, y), beside, x);
}

/// One column inside the loop, and one outside it.
Road Island(int boxes, float) {
  const int outside = boxes / 2 + 1;
  const float x = kPenDeep / 2;
  Road road = Rectangle(x, Reach(outside) + 2);
  Line(road, outside, {x, 0}, kRight);
  Line(road, boxes - outside, {-x, 2.5f}, kRight);
  return road;
}

/// A row on a wide cap, and columns along the stem under it.
Road Mushroom(int boxes, float) {
  const int above = boxes >= 11 ? 5 : 4 + boxes % 2;
  const int beside = boxes - above;
  const float cap = Reach(5) - 1;
  const float x = kNarrow / 2;
  const float y = Reach(BiggerHalf(beside));
  const float brim = y + 1;
  const float top = brim + 7;
  Road road{
      .waypoints = {{-x, -y}, {x, -y}, {x, brim}, {cap, brim}, {cap, top}, {-cap, top}, {-cap, brim}, {-x, brim}}};
  Line(road, above, {0, top}, kUp);
  return BetweenColumns(road, beside, x);
}

/// Three rows, the middle one inside the loop. Gates that face each other are staggered.
Road Terrace(int boxes, float) {
  const int below = boxes >= 12 ? 5 : 4;
  const int inside = below - 1;
  const float y = kPenDeep / 2 + 2.25f;
  Road road = BetweenRows(Rectangle(Reach(below), y), boxes - below - inside, below, y);
  Line(road, inside, {0, -y}, kUp);
  return road;
}

/// One straight road between staggered columns.
Road Lane(int boxes, float) {
  const float stagger = boxes % 2 == 0 ? kPitch / 4 : 0;
  const float y = Reach(BiggerHalf(boxes)) + stagger + 2;
  // The lower end leaves a place for the spare pen.
  Road road{.type = PathType::Tunnel, .waypoints = {{0, y}, {0, -y - 2.5f}}};
  Line(road, BiggerHalf(boxes), {0, stagger}, kLeft);
  Line(road, boxes / 2, {0, -stagger}, kRight);
  return road;
}

/// A U between two columns, with one box under the bend when their number is odd.
Road Horseshoe(int boxes, float stretch) {
  const float x = kNarrow / 2;
  const float y = Reach(boxes / 2);
  const float top = y + 2 + stretch;
  Road road{.type = PathType::Tunnel, .waypoints = {{-x, top}, {-x, -y}, {x, -y}, {x, top}}};
  Line(road, boxes % 2, {0, -y}, kDown);
  return BetweenColumns(road, boxes - boxes % 2, x);
}

/// Down one side of the board, across it, and on down the other.
Road Switchback(int boxes, float stretch) {
  const int upper = BiggerHalf(boxes);
  const int lower = boxes / 2;
  const float x = 8 + stretch;
  const float top = 2 * Reach(upper) + 1;
  const float bottom = -2 * Reach(lower) - 1;
  Road road{.type = PathType::Tunnel, .waypoints = {{-x, top}, {-x, 0}, {x, 0}, {x, bottom}}};
  Line(road, upper, {-x, Reach(upper)}, kRight);
  Line(road, lower, {x, -Reach(lower)}, kLeft);
  return road;
}

/// Winds to and fro under two or three rows.
Road Serpent(int boxes, float) {
  const int rows = boxes <= 8 ? 2 : 3;
  float x = Reach((boxes + rows - 1) / rows) + 0.5f;
  Road road{.type = PathType::Tunnel};
  for (int row = 0; row < rows; ++row, x = -x) {
    const float y = -static_cast<float>(row) * (kPenDeep + 0.5f);
    road.waypoints.insert(road.waypoints.end(), {{-x, y}, {x, y}});
    Line(road, (boxes + rows - 1 - row) / rows, {0, y}, kUp);
  }
  // The ends turn up beside the rows: straight on, their tunnels would hang over the edge of the screen.
  constexpr Vec2 kStub{0, 6};
  road.waypoints.insert(road.waypoints.begin(), road.waypoints.front() + kStub);
  road.waypoints.push_back(road.waypoints.back() + kStub);
  return road;
}

struct Pattern {
  Road (*lay)(int boxes, float stretch);
  BoxRange boxes;
};

/// By `Shape`.
constexpr std::array<Pattern, 16> kPatterns{{
    {Paddock, {3, 10}},
    {Kite, {5, 9}},
    {Octagon, {5, 8}},
    {Hourglass, {6, 10}},
    {Comb, {4, 7}},
    {Corner, {5, 9}},
    {Boot, {6, 9}},
    {Avenue, {10, 14}},
    {Courtyard, {10, 14}},
    {Island, {8, 13}},
    {Mushroom, {9, 14}},
    {Terrace, {10, 14}},
    {Lane, {7, 14}},
    {Horseshoe, {9, 14}},
    {Switchback, {5, 6}},
    {Serpent, {6, 13}},
}};

void Mirror(Road& road, Vec2 axes) {
  for (Vec2& point : road.waypoints) point *= axes;
  for (Berth& berth : road.berths) berth = {berth.stop * axes, berth.facing * axes};
}

}  // namespace

BoxRange BoxRangeOf(Shape shape) { return kPatterns.at(static_cast<std::size_t>(shape)).boxes; }

Road LayRoad(Shape shape, int boxes, Random& dice) {
  Road road = kPatterns.at(static_cast<std::size_t>(shape)).lay(boxes, static_cast<float>(dice.Range(0, 3)));
  if (dice.Range(0, 2) == 0) Mirror(road, {-1, 1});
  if (dice.Range(0, 3) == 0) Mirror(road, {1, -1});
  if (dice.Range(0, 2) == 0) std::ranges::reverse(road.waypoints);
  std::ranges::stable_sort(road.berths, {}, [](const Berth& berth) { return std::tuple(-berth.stop.y, berth.stop.x); });
  return road;
}

}  // namespace zv::author
