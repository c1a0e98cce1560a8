#pragma once

#include "board/level/level_enums.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace zv {

class SpriteRenderer;
struct Sprite;

/// The gate that pops shut across a completed box, and the tick on it.
class ZizoVazaGateModel final : public Component {
 public:
  /// Places the gate on a box of that data size and hides it; a pop that is running ends.
  void Init(GateDirection gate, Vec2 boxSize);
  /// The gate pops, and the tick after it.
  void PlayCompletePop();
  void PlayTickPop();
  void UprightTick();

 private:
  void Build() override;
  void OnLateUpdate() override { UprightTick(); }
  void OnDisable() override;

  Ref<SpriteRenderer> _renderer;
  // The gate bar for a gate at the top or bottom, on the left, on the right.
  const Sprite* _spriteUpDown = nullptr;
  const Sprite* _spriteLeft = nullptr;
  const Sprite* _spriteRight = nullptr;
  Ref<Node> _tick;
};

}  // namespace zv
