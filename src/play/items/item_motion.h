#pragma once

#include "engine/base/math.h"

namespace zv {

/// A longer frame moves an item only this far in time, so that it cannot skip past a gate or another item.
inline constexpr float kMaxItemStep = 0.033f;
/// The depth of an item on the path or on its way there.
inline constexpr float kItemPathDepth = -0.5f;

/// Turns a rotation the shortest way by at most `maxDegrees`. The last sixth of a degree costs nothing.
inline float TurnTowards(float current, float target, float maxDegrees) {
  constexpr float kSameHeading = 0.162f;
  const float turn = DeltaAngle(current, target);
  return std::abs(turn) <= std::max(maxDegrees, kSameHeading) ? target : current + std::copysign(maxDegrees, turn);
}

}  // namespace zv
