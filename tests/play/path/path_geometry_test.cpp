/*
 * Checks the geometry of the road without an engine or a board. CurvedPathGenerator bakes
 * waypoints into a sampled path with rounded corners, and PathSmoother takes such a path and
 * either fillets its corners with circles or relaxes it. A loop is closed and a tunnel stays open,
 * though positions wrap around on both.
 */
#include <gtest/gtest.h>

#include "play/path/curved_path_generator.h"
#include "play/path/path_smoother.h"

namespace zv {
namespace {

// A rectangle of 20 by 10. Its outline is 60 long as a loop and 50 as a tunnel, where the left
// side is missing.
const std::vector<Vec3> kRectangle{{-10, -5, 0}, {10, -5, 0}, {10, 5, 0}, {-10, 5, 0}};

bool Near(Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; }

TEST(BakedPath, ALoopIsClosedAndRoundsEveryCorner) {
  // Asks for extremes: no samples, which still gives two steps per arc, and a radius of 100, which
  // is cut to 5, half of the side of 10. The first arc therefore starts in the middle of the left
  // side, at (-10, 0).
  const BakedPath path = CurvedPathGenerator::Bake(kRectangle, PathType::Loop, /*samplesPerSegment=*/0, 100);
  ASSERT_EQ(path.Arcs().size(), 4);
  EXPECT_EQ(path.Positions().front(), Vec3(-10, 0, 0)) << "the radius is cut back to half the shorter leg";
  EXPECT_EQ(path.Positions().back(), path.Positions().front());
  for (const ArcInfo& arc : path.Arcs()) {
    EXPECT_EQ(arc.End - arc.Start, 2);
    EXPECT_TRUE(Near(path.Positions()[arc.Start], arc.From) && Near(path.Positions()[arc.End], arc.To));
  }

  // Distances wrap both ways: 3 before the start is the same point as 3 before the end of the
  // second lap.
  EXPECT_TRUE(Near(path.GetPositionAtDistance(-3), path.GetPositionAtDistance(2 * path.TotalLength() - 3)));
  const float belowCentre = path.FindNearestDistance({0, -9, 0});
  EXPECT_TRUE(Near(path.GetPositionAtDistance(belowCentre), {0, -5, 0}));
  EXPECT_TRUE(Near(path.GetDirectionAtDistance(belowCentre), {1, 0, 0}));
}

// With an open road just the two inner corners are rounded. One unit past the end the position is
// one unit past the start, at (-9, -5), but the direction at the end stays that of the last leg
// and is not mixed with the first.
TEST(BakedPath, ATunnelPointsForwardAtBothEndsThoughItsPositionWraps) {
  const BakedPath path = CurvedPathGenerator::Bake(kRectangle, PathType::Tunnel);
  EXPECT_EQ(path.Arcs().size(), 2);
  EXPECT_TRUE(Near(path.GetDirectionAtDistance(0), {1, 0, 0}));
  EXPECT_TRUE(Near(path.GetDirectionAtDistance(path.TotalLength() - 0.01f), {-1, 0, 0}));
  EXPECT_TRUE(Near(path.GetDirectionAtDistance(path.TotalLength()), {-1, 0, 0}));
  EXPECT_TRUE(Near(path.GetPositionAtDistance(path.TotalLength() + 1), {-9, -5, 0}));
}

TEST(BakedPath, DegenerateWaypointsStayFinite) {
  const Vec3 a{1, 2, 0};
  const Vec3 b{9, 2, 0};
  // No point, one point, repeated points and points in a line give legs of length zero or corners
  // without an angle, which are the places where a division by zero would occur.
  const std::vector<Vec3> cases[] = {{}, {a}, {a, a}, {a, a, a}, {a, b}, {a, a, b, b}, {a, (a + b) / 2.0f, b}};
  for (const std::vector<Vec3>& waypoints : cases) {
    for (const PathType type : EnumValues<PathType>()) {
      const BakedPath path = PathSmoother::Smooth(CurvedPathGenerator::Bake(waypoints, type), 1.5f, 0.9f, 2.3f);
      // Adding everything up lets one check cover all the results, because a NaN or an infinity in
      // any of them leaves the sum non-finite.
      const Vec3 sum = path.GetPositionAtDistance(3) + path.GetDirectionAtDistance(3) + path.FindNearestDistance(b);
      EXPECT_TRUE(std::isfinite(SqrLength(sum) + path.TotalLength())) << waypoints.size() << ' ' << NameOf(type);
    }
  }
}

TEST(PathSmoother, FilletsTheRealCornersWithCircles) {
  std::vector<Vec3> waypoints = kRectangle;
  // Lies on the bottom side, one unit from the corner. It is not a bend, so it must neither get a
  // fillet nor limit the radius of the real corner beside it.
  waypoints.insert(waypoints.begin() + 1, {-9, -5, 0});
  const float radius = 2.3f;
  // A fillet at a right angle replaces two straight pieces of one radius each by a quarter circle.
  // With 2.3 that saves about 0.99 per corner, so the loop comes to about 56.05 and the open road
  // to about 48.03.
  const float cornerSaving = (2 - kPi / 2) * radius;

  const BakedPath loop = PathSmoother::Smooth(CurvedPathGenerator::Bake(waypoints, PathType::Loop), 1.5f, 0, radius);
  EXPECT_NEAR(loop.TotalLength(), 60 - 4 * cornerSaving, 0.02f);
  EXPECT_TRUE(Near(loop.Positions().front(), {-10, -5 + radius, 0}));
  EXPECT_EQ(loop.Positions().back(), loop.Positions().front());
  EXPECT_TRUE(loop.Arcs().empty());

  // Reversed, the extra point comes just before the end of the open road. The two end points
  // themselves are not corners and must stay exactly where they were.
  std::ranges::reverse(waypoints);
  const BakedPath open = PathSmoother::Smooth(CurvedPathGenerator::Bake(waypoints, PathType::Tunnel), 1.5f, 0, radius);
  EXPECT_NEAR(open.TotalLength(), 50 - 2 * cornerSaving, 0.02f);
  EXPECT_EQ(open.Positions().front(), waypoints.front());
  EXPECT_EQ(open.Positions().back(), waypoints.back());
}

// With a fillet radius of 0 the smoother widens the bends by moving points. A drift of 5 lets it
// reach the half width of 1.5, while 0.2 stops it on the way, better than the untouched road but
// below 1.4.
TEST(PathSmoother, WithoutAFilletItRelaxesAsFarAsTheDriftAllows) {
  const BakedPath raw = CurvedPathGenerator::Bake(kRectangle, PathType::Loop);
  const auto halfWidth = [](const BakedPath& path) { return PathSmoother::MaxHalfWidth(path.Positions(), true); };
  const BakedPath untouched = PathSmoother::Smooth(raw, 1.5f, 0, 0);
  const BakedPath held = PathSmoother::Smooth(raw, 1.5f, 0.2f, 0);

  EXPECT_GE(halfWidth(PathSmoother::Smooth(raw, 1.5f, 5, 0)), 1.498f);
  EXPECT_LT(halfWidth(held), 1.4f);
  EXPECT_GT(halfWidth(held), halfWidth(untouched));
  // The comparison goes point by point, which needs the same number of samples in both; at()
  // throws if the untouched path has fewer.
  for (size_t i = 0; i < held.Positions().size(); ++i)
    EXPECT_LE(glm::distance(held.Positions()[i], untouched.Positions().at(i)), 0.2f);
}

}  // namespace
}  // namespace zv
