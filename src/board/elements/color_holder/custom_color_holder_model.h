#pragma once

#include "board/level/level_enums.h"
#include "engine/scene/component.h"

namespace zv {

class SpriteRenderer;
class ZizoVazaBoxModel;

/// Paints a box in one colour, and hangs that animal's face on its back edge.
class CustomColorHolderModel final : public Component {
 public:
  void Show();
  void Hide();
  void ApplyToBox(ItemColor color, GateDirection gate, ZizoVazaBoxModel& plate);

 private:
  void Build() override;

  Ref<SpriteRenderer> _floor;
  Ref<SpriteRenderer> _decor;
};

}  // namespace zv
