#pragma once

#include "board/level/level_enums.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace zv {

class SpriteRenderer;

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
  Ref<Node> _tick;
};

}  // namespace zv
