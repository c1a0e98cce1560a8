#pragma once

#include <string_view>

#include "board/level/level_enums.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace zv {

class SpriteRenderer;
struct Sprite;

/// The bar across the gate of a box that holds a screwed item.
class BarrierModel final : public Component {
 public:
  /// Of a hit on the barrier: the run-up, the squash and the spring back.
  static constexpr float kHopSeconds = 0.06f;
  static constexpr float kSquashSeconds = 0.09f;
  static constexpr float kSpringSeconds = 0.15f;
  static constexpr Vec3 kSquash{1.15f, 0.85f, 1};

  /// From the middle of the back edge of a plain box to its gate.
  Vec2 ManualOffset(GateDirection gateDirection) const;
  void SetModel(GateDirection gateDirection);
  void SetRenderLayer(int index, std::string_view layerName);
  void Bounce();
  void Show();
  void ResetForPool();

  // From the middle of the back edge of the box to the gate, in the box's own axes, for each gate.
  Vec2 _manualOffset_right{0, 13.6f};
  Vec2 _manualOffset_left{0, 13.6f};
  Vec2 _manualOffset_top{0, 13.6f};
  Vec2 _manualOffset_down{0, 13.6f};
  /// The bar across a gate on a side, and across one at the top or the bottom.
  const Sprite* barrier_hor = nullptr;
  const Sprite* barrier_ver = nullptr;

 private:
  void Build() override;

  Ref<SpriteRenderer> _model;
  Tween _bounce;
};

}  // namespace zv
