#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace zv {

/// A spinner: turns its node to `rotation` in each cycle, by default on and on.
class RotationAnim final : public Component {
 public:
  explicit RotationAnim(float rotation = -60, float duration = 0.5f) : duration(duration), rotation(rotation) {}

  float duration;
  /// Degrees, counter-clockwise.
  float rotation;
  int cycle = Tween::kForever;
  Ease rotationEase = Ease::Linear;
  LoopType cycleMode = LoopType::Incremental;

 private:
  void OnStart() override;
};

}  // namespace zv
