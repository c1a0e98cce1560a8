/*
 * Rounds, compares and wraps numbers, and builds and inverts placements in the plane. The rounding
 * functions share `Saturated`, and the angle functions build on each other: `LerpAngle` scales the
 * turn from `DeltaAngle`, which wraps the difference with `Repeat`.
 */
#include "engine/base/math.h"

#include <limits>

namespace zv {
namespace {

// Casting not-a-number or an out-of-range double to `int` is undefined, so both are dealt with
// before the cast.
int Saturated(double whole) {
  if (std::isnan(whole)) return 0;
  return static_cast<int>(Clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int RoundToInt(double value) { return Saturated(std::nearbyint(value)); }
int FloorToInt(double value) { return Saturated(std::floor(value)); }
int CeilToInt(double value) { return Saturated(std::ceil(value)); }

// The tolerance grows with the larger value, about 0.001 near 1000. Its tiny lower bound is what
// lets two zeros pass the strict comparison.
bool Approximately(float a, float b) {
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  // A value a hair below a whole turn rounds to the length itself, and stays there: it is the end, not the start.
  const float wrapped = value - std::floor(value / length) * length;
  return std::isnan(wrapped) ? 0 : Clamp(wrapped, 0.0f, length);
}

// From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20. A
// half turn either way gives 180.
float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

Vec2 Rotated(Vec2 v, float degrees) { return Affine::From(Vec3(0), degrees, Vec3(1)).Vector(v); }

float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }

Affine Affine::From(Vec3 position, float degrees, Vec3 scale) {
  const float c = degrees == 0 ? 1 : std::cos(degrees * kDegToRad);
  const float s = degrees == 0 ? 0 : std::sin(degrees * kDegToRad);
  return {{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, scale.z, position};
}

// A rotation can make any corner the outermost one, so all four are placed.
Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 corner = Point(rect.min);
  return Rect{corner, corner}
      .Including(Point(rect.max))
      .Including(Point(Vec2(rect.min.x, rect.max.y)))
      .Including(Point(Vec2(rect.max.x, rect.min.y)));
}

Affine Affine::Inverse() const {
  const auto reciprocal = [](float v) { return std::isnormal(v) ? 1 / v : 0; };
  const float k = reciprocal(Determinant());
  Affine inverse{{yAxis.y * k, -xAxis.y * k}, {-yAxis.x * k, xAxis.x * k}, reciprocal(zScale)};
  // `inverse.origin` is still zero here, so `Point` applies just the inverted axes and depth; the
  // negated result then brings `origin` back to zero.
  inverse.origin = -inverse.Point(origin);
  return inverse;
}

}  // namespace zv
