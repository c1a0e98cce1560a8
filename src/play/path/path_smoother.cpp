/*
 * Widens the bends of a path so that a band of a given half width fits along it. Smooth first
 * rebuilds the path from its corners as straights joined by circular arcs, samples that evenly and
 * measures the band. If there are no usable corners or the band does not fit, it samples the
 * source instead and relaxes the points pass by pass, until the band fits, the drift limit is
 * reached or the passes run out. Sampled points of a closed path repeat the first one at the end,
 * while its corner polyline does not.
 */
#include "play/path/path_smoother.h"

#include <limits>
#include <numeric>
#include <utility>

namespace zv {
namespace {

using Points = std::vector<Vec3>;

constexpr float StepPerHalfWidth = 0.136f;
constexpr float MinSampleStep = 0.1f;
/// Hundreds of times what a board needs; it keeps a damaged record from exhausting memory.
constexpr int kMaxSamples = 100'000;
constexpr int MaxIterations = 200;
constexpr float Strength = 0.5f;
constexpr float InnerOffsetSafety = 0.9f;
constexpr float CollinearDeg = 2;
/// The share of the wanted half width that counts as reaching it.
constexpr float kCloseEnough = 0.999f;
// Towards a half turn the tangent of half the angle grows without bound, so no fillet of a useful
// size exists.
constexpr float kUTurn = kPi - 0.001f;
/// A tunnel's last sample stays this far short of its length, which would wrap to the start.
constexpr float kEndMargin = 1e-4f;
constexpr float kMinSegment = 1e-5f;
constexpr float kMinSqrLength = 1e-8f;
constexpr float kNegligible = 1e-6f;

/// A straight or circular stretch of a filleted path.
struct Piece {
  bool IsArc = false;
  Vec3 From{0};
  Vec3 To{0};
  Vec3 Center{0};
  float Radius = 0;
  // Angles are in radians about Center. Sweep keeps the sign of the corner's turn, so a negative
  // one runs clockwise.
  float Angle0 = 0;
  float Sweep = 0;
  float Length = 0;

  static Piece Straight(Vec3 from, Vec3 to) { return {.From = from, .To = to, .Length = glm::distance(from, to)}; }

  Vec3 At(float u) const {
    if (!IsArc) return LerpUnclamped(From, To, u);
    const float angle = Angle0 + Sweep * u;
    return Center + Radius * Vec3(std::cos(angle), std::sin(angle), 0);
  }
};

struct Corner {
  Vec3 point;
  Vec3 dirIn;
  Vec3 dirOut;
  /// In radians, positive to the left.
  float turn;

  // A circle of radius r touches both legs at r times this from the corner. For a right angle it
  // is 1, so a radius of 2 needs 2 units of each leg.
  float TanHalf() const { return std::tan(std::abs(turn) / 2); }
};

// A quarter turn anticlockwise in the XY plane: (1, 0) becomes (0, 1). Any z is dropped.
Vec3 LeftOf(Vec3 direction) { return {-direction.y, direction.x, 0}; }

/// The lengths are summed up along the points; a smoothed path has no arcs.
BakedPath ToBakedPath(Points points, PathType type) { return {std::move(points), type}; }

// Rounding up keeps the real step no longer than the one asked for, until the cap applies: 1.05 at
// 0.1 gives 11 segments.
int SampleCount(float length, float step) { return Clamp(CeilToInt(length / step), 2, kMaxSamples); }

float Share(float length, int index, int count) {
  return length * static_cast<float>(index) / static_cast<float>(count);
}

/// How many points at either end of a corner polyline are no corners.
size_t EndCount(bool closed) { return closed ? 0 : 1; }

size_t FewestCorners(bool closed) { return closed ? 3 : 2; }

// The neighbours wrap around, so on an open path this is meaningful only between the ends. The
// cross and dot products give the signed turn: in (1, 0) and out (0, 1) give atan2(1, 0), a
// quarter turn to the left.
Corner CornerAt(const Points& polyline, size_t index) {
  const size_t count = polyline.size();
  const Vec3 point = polyline[index];
  const Vec3 in = Normalized(point - polyline[(index + count - 1) % count]);
  const Vec3 out = Normalized(polyline[(index + 1) % count] - point);
  return {point, in, out, std::atan2(in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y)};
}

// Removes one corner per call, since that changes the turn at its neighbours. With equal legs and
// corners of 1.5 degrees, taking one out raises the next to 2.25, which is then kept.
bool RemoveStraightCorner(Points& polyline, bool closed) {
  for (size_t i = EndCount(closed); i < polyline.size() - EndCount(closed); ++i) {
    if (std::abs(CornerAt(polyline, i).turn) * kRadToDeg >= CollinearDeg) continue;
    polyline.erase(polyline.begin() + static_cast<ptrdiff_t>(i));
    return true;
  }
  return false;
}

/// The waypoints at which the path really turns, and an open path's ends.
Points CornerPolyline(const BakedPath& src, bool closed) {
  Points polyline;
  if (!closed) polyline.push_back(src.Positions().front());
  for (const ArcInfo& arc : src.Arcs()) polyline.push_back(arc.Control);
  if (!closed) polyline.push_back(src.Positions().back());

  const auto coincide = [](Vec3 a, Vec3 b) { return SqrLength(a - b) < kMinSqrLength; };
  // Coinciding points would leave a leg without a direction. On a closed path the last and first
  // points are neighbours too, which std::unique does not compare.
  polyline.erase(std::unique(polyline.begin(), polyline.end(), coincide), polyline.end());
  if (closed && polyline.size() > 1 && coincide(polyline.front(), polyline.back())) polyline.pop_back();

  while (polyline.size() > FewestCorners(closed) && RemoveStraightCorner(polyline, closed)) {
  }
  return polyline;
}

/// Where two corners want more than the segment between them, they share it in proportion.
std::vector<float> FitTangents(const Points& polyline, const std::vector<float>& wanted, bool closed) {
  std::vector<float> fitted = wanted;
  for (size_t i = 0; i < polyline.size() - EndCount(closed); ++i) {
    const size_t next = (i + 1) % polyline.size();
    const float room = glm::distance(polyline[i], polyline[next]);
    const float demand = wanted[i] + wanted[next];
    if (demand <= room) continue;
    // With 4 units of room and wishes of 3 and 5, the corners get 1.5 and 2.5. Each corner lies on
    // two legs, so the tighter result stands; the shares come from the wishes, so the order of the
    // legs does not matter.
    fitted[i] = std::min(fitted[i], room * wanted[i] / demand);
    fitted[next] = std::min(fitted[next], room * wanted[next] / demand);
  }
  return fitted;
}

Piece Fillet(const Corner& corner, float tangent) {
  const Vec3 from = corner.point - corner.dirIn * tangent;
  const Vec3 to = corner.point + corner.dirOut * tangent;
  // Dividing by a tangent near zero would give a huge radius, so an almost straight corner becomes
  // a straight piece.
  if (corner.TanHalf() < kNegligible) return Piece::Straight(from, to);

  const float radius = tangent / corner.TanHalf();
  // The centre lies on the side to which the path turns, hence the radius with the sign of the
  // turn.
  const Vec3 center = from + LeftOf(corner.dirIn) * std::copysign(radius, corner.turn);
  return {.IsArc = true,
          .From = from,
          .To = to,
          .Center = center,
          .Radius = radius,
          .Angle0 = std::atan2(from.y - center.y, from.x - center.x),
          .Sweep = corner.turn,
          .Length = radius * std::abs(corner.turn)};
}

/// Arcs and the straights between them; none when a corner is a U-turn.
std::vector<Piece> FilletPieces(const Points& polyline, bool closed, float radius, float step) {
  const size_t first = EndCount(closed);
  const size_t last = polyline.size() - EndCount(closed);
  // The ends of an open path have no arc but ask for one step, so that a corner beside them does
  // not take the whole leg.
  std::vector<float> wanted(polyline.size(), step);
  for (size_t i = first; i < last; ++i) {
    const Corner corner = CornerAt(polyline, i);
    if (std::abs(corner.turn) > kUTurn) return {};
    wanted[i] = corner.TanHalf() * radius;
  }
  const std::vector<float> tangents = FitTangents(polyline, wanted, closed);

  std::vector<Piece> pieces;
  Vec3 reached = polyline.front();
  for (size_t i = first; i < last; ++i) {
    const Piece arc = Fillet(CornerAt(polyline, i), tangents[i]);
    // A closed path starts where its first arc does.
    if (i > 0) pieces.push_back(Piece::Straight(reached, arc.From));
    pieces.push_back(arc);
    reached = arc.To;
  }
  // Closes the loop at the start of the first arc, or runs to the end of an open path. An open
  // path without inner corners becomes this one straight.
  pieces.push_back(Piece::Straight(reached, closed ? pieces.front().From : polyline.back()));
  return pieces;
}

Points Resample(const std::vector<Piece>& pieces, float step) {
  const float total = std::accumulate(pieces.begin(), pieces.end(), 0.0f,
                                      [](float sum, const Piece& piece) { return sum + piece.Length; });
  const int count = SampleCount(total, step);
  Points points;
  size_t index = 0;
  float pieceStart = 0;
  for (int i = 0; i <= count; ++i) {
    const float distance = Share(total, i, count);
    // Distances only rise, so the pieces are walked once. With lengths 3 and 2, a distance of 4
    // falls halfway along the second. The bound on the index keeps rounding from running past the
    // last piece.
    while (index + 1 < pieces.size() && distance > pieceStart + pieces[index].Length)
      pieceStart += pieces[index++].Length;
    const Piece& piece = pieces[index];
    // Two fillets that use up a leg leave a straight of no length, which must not be divided by.
    points.push_back(piece.At(piece.Length > kNegligible ? Clamp01((distance - pieceStart) / piece.Length) : 0));
  }
  return points;
}

/// Empty when the corners cannot be filleted.
Points FilletCorners(const BakedPath& src, bool closed, float radius, float step) {
  if (radius <= 0 || src.Arcs().empty()) return {};
  const Points polyline = CornerPolyline(src, closed);
  if (polyline.size() < FewestCorners(closed)) return {};
  const std::vector<Piece> pieces = FilletPieces(polyline, closed, radius, step);
  if (pieces.empty()) return {};

  Points points = Resample(pieces, step);
  // Rounding may leave the last sample slightly off, so the seam or the end is set exactly.
  points.back() = closed ? points.front() : polyline.back();
  return points;
}

Points SampleUniform(const BakedPath& path, bool closed, float step) {
  const float length = path.TotalLength();
  const int count = SampleCount(length, step);
  Points points;
  for (int i = 0; i < count; ++i) points.push_back(path.GetPositionAtDistance(Share(length, i, count)));
  points.push_back(closed ? points.front() : path.GetPositionAtDistance(length - kEndMargin));
  return points;
}

/// Every point moves towards the middle of its neighbours. An open path's ends stay.
Points SmoothOnce(const Points& points, bool closed) {
  const size_t last = points.size() - 1;
  Points moved = points;
  for (size_t i = EndCount(closed); i < last; ++i) {
    // The last point of a closed path repeats the first, so the one before point 0 is last - 1: of
    // five points, number 3. Reading the old points and writing to a copy makes the order
    // irrelevant.
    const Vec3 middle = (points[i > 0 ? i - 1 : last - 1] + points[i + 1]) / 2.0f;
    moved[i] = LerpUnclamped(points[i], middle, Strength);
  }
  if (closed) moved.back() = moved.front();
  return moved;
}

// Compares by index, so both lists must come from the same sampling.
float MaxOffset(const Points& points, const Points& origin) {
  float offset = 0;
  for (size_t i = 0; i < points.size(); ++i) offset = std::max(offset, glm::distance(points[i], origin[i]));
  return offset;
}

/// A segment too short to have a direction takes that of the one before it.
Points SegmentDirections(const Points& points) {
  Points directions;
  // Used for short segments at the very start, which have none before them.
  Vec3 direction{1, 0, 0};
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 segment = points[i + 1] - points[i];
    if (const float length = glm::length(segment); length > kMinSegment) direction = segment / length;
    directions.push_back(direction);
  }
  return directions;
}

// There is one direction fewer than points. At an open end the only segment there counts twice; on
// a closed path the first and last segments meet.
Vec3 NormalAt(const Points& directions, size_t point, bool closed) {
  const Vec3 before = point > 0 ? directions[point - 1] : closed ? directions.back() : directions.front();
  const Vec3 after = point < directions.size() ? directions[point] : closed ? directions.front() : directions.back();
  const Vec3 sum = before + after;
  // Opposite directions cancel out and leave nothing to normalize, so the later one is used alone.
  return LeftOf(SqrLength(sum) > kMinSqrLength ? glm::normalize(sum) : after);
}

}  // namespace

float PathSmoother::MaxHalfWidth(const Points& points, bool closed) {
  const Points directions = SegmentDirections(points);
  float halfWidth = std::numeric_limits<float>::max();
  for (size_t i = 0; i < directions.size(); ++i) {
    const float length = glm::distance(points[i], points[i + 1]);
    // How fast the segment's inner edge shortens as the band widens; at nothing, it turns inside out.
    const float shrink = std::abs(glm::dot(directions[i], NormalAt(directions, i + 1, closed)) -
                                  glm::dot(directions[i], NormalAt(directions, i, closed)));
    // A segment of 0.2 that shrinks by 0.1 per unit of half width allows 0.2 * 0.9 / 0.1 = 1.8.
    // Segments that are too short or do not bend set no limit, so a straight path returns the
    // largest float.
    if (length >= kMinSegment && shrink >= kNegligible)
      halfWidth = std::min(halfWidth, length * InnerOffsetSafety / shrink);
  }
  return halfWidth;
}

BakedPath PathSmoother::Smooth(const BakedPath& src, float targetHalfWidth, float maxDrift, float filletRadius) {
  if (src.Positions().size() <= 2 || targetHalfWidth <= 0) return src;

  const bool closed = src.Type() == PathType::Loop;
  const float step = std::max(MinSampleStep, StepPerHalfWidth * targetHalfWidth);
  const auto bandFits = [&](const Points& points) {
    return MaxHalfWidth(points, closed) >= kCloseEnough * targetHalfWidth;
  };

  Points points = FilletCorners(src, closed, filletRadius, step);
  if (!points.empty() && bandFits(points)) return ToBakedPath(std::move(points), src.Type());

  const Points origin = SampleUniform(src, closed, step);
  points = origin;
  for (int pass = 0; pass < MaxIterations && !bandFits(points); ++pass) {
    Points relaxed = SmoothOnce(points, closed);
    // The pass that drifts too far is thrown away. The loop may therefore end with a band that is
    // still narrower than wanted, and the caller gets that path.
    if (MaxOffset(relaxed, origin) > maxDrift) break;
    points = std::move(relaxed);
  }
  return ToBakedPath(std::move(points), src.Type());
}

}  // namespace zv
