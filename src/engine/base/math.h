#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace zv {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

/// Unlike std::clamp this accepts crossed bounds: the low one wins.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return std::max(low, std::min(value, high));
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float t) {
  t = Clamp01(t);
  return t * t * (3 - 2 * t);
}

/// Halves round to even. These three saturate, and take not-a-number for 0.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

bool Approximately(float a, float b);
/// `value` wrapped into [0, length]: the length itself only where a value a hair below 0 rounds up to it.
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in degrees from -180 to 180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

template <class V>
float SqrLength(const V& v) {
  return glm::dot(v, v);
}
/// The unit vector, or zero for a vector too short to have a direction.
template <class V>
V Normalized(const V& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : V(0);
}
/// `v` turned counter-clockwise.
Vec2 Rotated(Vec2 v, float degrees);
/// The angle from the x axis to `v`, in degrees.
float AngleOf(Vec2 v);

/// An axis-aligned rectangle, y up.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  /// The point at a fraction of the width and the height.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  Rect Including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }
  Rect Union(const Rect& other) const { return Including(other.min).Including(other.max); }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

/// A placement in the plane, with a depth that is only scaled and shifted.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  float zScale = 1;
  Vec3 origin{0};

  static Affine From(Vec3 position, float degrees, Vec3 scale);
  Vec2 Vector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
  Vec2 Point(Vec2 p) const { return Vector(p) + Vec2(origin); }
  Vec3 Point(Vec3 p) const { return {Point(Vec2(p)), origin.z + p.z * zScale}; }
  /// The smallest rectangle around the placed `rect`.
  Rect Bounds(const Rect& rect) const;
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// A placement scaled to nothing has no inverse; it maps everything to the origin.
  Affine Inverse() const;
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), zScale * inner.zScale, Point(inner.origin)};
  }
};

}  // namespace zv
