#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace zv {

/// How a bounce goes: three squashes, wide and then tall, in `duration` seconds, then `interval` seconds of rest.
struct BounceTuning {
  float duration = 1;
  float interval = 3;
  Vec2 squash{1.3f, 0.8f};
};

/// Draws the eye to its node: three quick squashes, a rest, and again, for as long as it is enabled.
class AttentionBounce final : public Component {
 public:
  explicit AttentionBounce(float restScale = 1, BounceTuning tuning = {}) : _restScale(restScale), _tuning(tuning) {}

 private:
  void OnEnable() override { StartRoutine(BounceLoop()); }
  void OnDisable() override;
  Routine BounceLoop();

  float _restScale;
  BounceTuning _tuning;
  Tween _burst;
};

}  // namespace zv
