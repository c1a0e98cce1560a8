#pragma once

#include "engine/base/math.h"
#include "play/path/item_path_movement.h"

namespace zv {

/// The longest frame that an item's motion counts, on its curves as on the path.
inline constexpr float kMaxItemStep = ItemPathMovement::MaxMovementDeltaTime;
/// The depth of an item on the path or on its way there.
inline constexpr float kItemPathDepth = -0.5f;

/// Never 0 and never endless.
inline float TravelTime(float distance, float speed) {
  constexpr float kLeast = 0.001f;
  return std::max(distance / std::max(speed, kLeast), kLeast);
}

/// Turns a rotation the shortest way by at most `maxDegrees`. The last sixth of a degree costs nothing.
inline float TurnTowards(float current, float target, float maxDegrees) {
  constexpr float kSameHeading = 0.162f;
  const float turn = DeltaAngle(current, target);
  return std::abs(turn) <= std::max(maxDegrees, kSameHeading) ? target : current + std::copysign(maxDegrees, turn);
}

}  // namespace zv
