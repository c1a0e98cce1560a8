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
  /// A hit, on the barrier as on the screwed item, is a run-up, a squash and a spring back: these shares of its length.
  static constexpr float kRunUpShare = 0.2f;
  static constexpr float kSquashShare = 0.3f;
  static constexpr float kSpringShare = 0.5f;
  /// Of the rest scale.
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
  /// The length of its bounce when a screwed item hits it, in seconds.
  float _hitDuration = 0.3f;

 private:
  void Build() override;

  Ref<SpriteRenderer> _model;
  Vec3 _defaultLocalScale{1};
  Tween _bounce;
};

}  // namespace zv
