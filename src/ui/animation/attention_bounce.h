#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace zv {

/// Draws the eye to its node: three quick squashes, a rest, and again, for as long as it is enabled.
class AttentionBounce final : public Component {
 public:
  explicit AttentionBounce(float restScale = 1) : _restScale(restScale) {}

 private:
  void OnEnable() override { StartRoutine(BounceLoop()); }
  void OnDisable() override;
  Routine BounceLoop();

  float _restScale;
  Tween _burst;
};

}  // namespace zv
