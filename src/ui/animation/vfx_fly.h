#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace zv {

class SpriteRenderer;

/// A pooled icon in the world that pops up, flies to a point and returns itself to its pool.
class VfxFly final : public Component {
 public:
  /// Takes the place of a flight that is under way, whose callback is then never called.
  void Play(std::string poolKey, Vec2 start, Vec2 end, float scale, Action callback = {});

  Ref<SpriteRenderer> icon;
  float flyToTargetDuration = 1;

 private:
  void Build() override;

  Tween _sequence;
};

}  // namespace zv
