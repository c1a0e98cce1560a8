#pragma once

#include "engine/base/math.h"

namespace zv {

/// The damped spring by which the road's hanging chests lean into a scroll.
class ChestSwing {
 public:
  float Angle() const { return _angle; }

  /// `scrolled` is how far the road has moved in those `seconds`.
  void Step(float scrolled, float seconds) {
    // A long frame would throw the spring.
    const float step = std::min(seconds, kLongestStep);
    if (step <= 0) return;
    const float target = Clamp(kDegreesPerSpeed * scrolled / step, -kMaxAngle, kMaxAngle);
    _speed += step * ((target - _angle) * kStiffness - _speed * kDamping);
    _angle += step * _speed;
    if (target == 0 && std::abs(_angle) < kRestAngle && std::abs(_speed) < kRestSpeed) _angle = _speed = 0;
  }

 private:
  static constexpr float kLongestStep = 1.0f / 30;
  static constexpr float kDegreesPerSpeed = 0.006f;
  static constexpr float kMaxAngle = 8;
  static constexpr float kStiffness = 120;
  static constexpr float kDamping = 8;
  static constexpr float kRestAngle = 0.01f;
  static constexpr float kRestSpeed = 0.1f;

  float _angle = 0;
  float _speed = 0;
};

}  // namespace zv
