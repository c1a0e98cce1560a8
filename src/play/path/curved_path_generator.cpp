/*
 * Bakes waypoints into a polyline by replacing corners with sampled quadratic curves. Bake first
 * cuts a list of corners, then walks it in order, joining one corner's end to the next one's
 * beginning with a straight line and appending the curve's samples. Along the way it fills in each
 * corner's index range, so the arcs and the points handed to BakedPath belong together.
 */
#include "play/path/curved_path_generator.h"

#include <utility>

namespace zv {
namespace {

/// Points closer than this are the same place.
constexpr float kMinStep = 1e-4f;
constexpr int kMinCornerSamples = 2;
/// Far finer than any screen shows; it keeps a damaged record from exhausting memory.
constexpr int kMaxCornerSamples = 1024;

// Coincident points give no direction, so the start is returned instead of dividing by zero.
Vec3 Towards(Vec3 from, Vec3 to, float step) {
  const float distance = glm::distance(from, to);
  return distance > kMinStep ? from + (to - from) / distance * step : from;
}

// Taking at most half of the shorter leg keeps neighbouring arcs from overlapping. With legs of
// 0.6 and 3 and a radius of 0.5, the cut is 0.3.
ArcInfo CutCorner(Vec3 previous, Vec3 waypoint, Vec3 next, float cornerRadius) {
  const float shorterLeg = std::min(glm::distance(previous, waypoint), glm::distance(waypoint, next));
  const float cut = std::min(shorterLeg / 2, cornerRadius);
  return {.From = Towards(waypoint, previous, cut), .Control = waypoint, .To = Towards(waypoint, next, cut)};
}

/// Only an open path's ends are no corners.
std::vector<ArcInfo> CutCorners(std::span<const Vec3> waypoints, bool closed, float cornerRadius) {
  const size_t count = waypoints.size();
  const size_t ends = closed ? 0 : 1;
  std::vector<ArcInfo> corners;
  for (size_t i = ends; i < count - ends; ++i) {
    corners.push_back(
        CutCorner(waypoints[(i + count - 1) % count], waypoints[i], waypoints[(i + 1) % count], cornerRadius));
  }
  return corners;
}

void AddLine(std::vector<Vec3>& points, Vec3 target) {
  if (glm::distance(points.back(), target) > kMinStep) points.push_back(target);
}

// The arc's first point must already be the last in the list, so sampling starts at 1. With 5
// points and 8 samples, Start is 4 and End is 12.
void AddArc(std::vector<Vec3>& points, ArcInfo& arc, int samples) {
  arc.Start = static_cast<int>(points.size()) - 1;
  arc.End = arc.Start + samples;
  for (int i = 1; i <= samples; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(samples);
    const float u = 1 - t;
    points.push_back(u * u * arc.From + 2 * t * u * arc.Control + t * t * arc.To);
  }
}

}  // namespace

BakedPath CurvedPathGenerator::Bake(std::span<const Vec3> waypoints, PathType pathType, int samplesPerSegment,
                                    float cornerRadius) {
  if (waypoints.size() < 2) return {{waypoints.begin(), waypoints.end()}, pathType};

  const bool closed = pathType == PathType::Loop;
  const int samples = Clamp(samplesPerSegment, kMinCornerSamples, kMaxCornerSamples);
  std::vector<ArcInfo> corners = CutCorners(waypoints, closed, cornerRadius);
  std::vector<Vec3> points{closed ? corners.front().From : waypoints.front()};
  for (ArcInfo& corner : corners) {
    AddLine(points, corner.From);
    AddArc(points, corner, samples);
  }
  // A closed path returns to where its first arc begins, not to the first waypoint, which the
  // rounding cut off.
  AddLine(points, closed ? points.front() : waypoints.back());
  return {std::move(points), pathType, std::move(corners)};
}

}  // namespace zv
