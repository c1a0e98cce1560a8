/*
 * Puts two ready-made tweens behind one call each: a jump whose ease the caller picks, and a
 * half-second scale from `start` that overshoots `end` before it settles.
 */
#pragma once

#include "engine/tween/tweens.h"

namespace zv {

/// Two motions that several views share.
class TransformTweenExtensions {
 public:
  static Sequence Jump(Node& target, Vec3 end, float duration, float height, int jumps, Ease ease) {
    return tween::Jump(target, end, height, jumps, duration, ease);
  }
  static Tween ScaleBounce(Node& target, float start, float end) {
    return tween::Scale(target, end, kBounceTime).From(start).Eased(Ease::OutBack);
  }

 private:
  static constexpr float kBounceTime = 0.5f;
};

}  // namespace zv
