#pragma once

#include <cmath>

namespace zv {

/// Below this a path has no length to go round, and distances on it are left as they are.
inline constexpr float kMinWrapLength = 0.001f;

/// An arc distance reduced into [0, `pathLength`); unchanged on a path of no length.
inline float WrapPathDistance(float distance, float pathLength) {
  if (pathLength <= kMinWrapLength) return distance;
  if (distance >= 0 && distance < pathLength) return distance;
  return std::fmod(std::fmod(distance, pathLength) + pathLength, pathLength);
}

/// How far a car travels to get from one place to another.
inline float ForwardPathDistance(float fromDist, float toDist, float pathLength) {
  return WrapPathDistance(toDist - fromDist, pathLength);
}

/// How far `currentDist` lies upstream of `referenceDist`: negative once past it, or over half a lap before it.
inline float SignedPathDistance(float referenceDist, float currentDist, float pathLength) {
  if (pathLength <= 0) return 0;
  const float arc = std::fmod(referenceDist - currentDist, pathLength);
  if (arc < -pathLength / 2) return arc + pathLength;
  return arc > pathLength / 2 ? arc - pathLength : arc;
}

}  // namespace zv
