#pragma once

#include "engine/base/math.h"

namespace zv {

/// What a press means: a move, or the choice of a box to shuffle.
enum class TouchContext { Normal = 0, BoosterShuffle = 1 };

/// Anything on the board that a finger can press. It sits on the node that has the collider.
class ITouchTarget {
 public:
  virtual ~ITouchTarget() = default;

  virtual void OnTouchDown(Vec2 worldPos, TouchContext context) = 0;
  /// The finger that pressed this target was lifted.
  virtual void OnTouchUp(Vec2 worldPos) = 0;
};

}  // namespace zv
