#pragma once

#include <map>
#include <string>

#include "board/level/level_enums.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace zv {

class SpriteRenderer;
class ZizoVazaBoxModel;
struct Sprite;

/// A box's plate in one colour, and the decoration that goes with it.
struct ColorBoxSpriteSet {
  const Sprite* spriteLeft = nullptr;
  const Sprite* spriteDown = nullptr;
  const Sprite* spriteUp = nullptr;
  const Sprite* spriteDecor = nullptr;
};

/// Paints a box in one colour, and hangs that animal's face on its back edge.
class CustomColorHolderModel final : public Component {
 public:
  void Show();
  void Hide();
  /// A colour without a sprite set is logged and changes nothing.
  void ApplyToBox(ItemColor color, GateDirection gate, ZizoVazaBoxModel* plate);
  /// The plate's own sprites again.
  void RestoreBox(GateDirection gate, ZizoVazaBoxModel* plate);
  Vec2 GetDecorOffset(GateDirection gate) const;
  SpriteRenderer* DecorRenderer() const { return decorRenderer.Get(); }
  /// The art of a pen of that colour: "DarkGreen" is "BoardColours/pen_dark_green".
  static std::string PenArt(ItemColor color);

  Ref<SpriteRenderer> decorRenderer;
  // Where the decoration sits on the box, in the box's own axes, for each gate.
  Vec2 decorOffsetLeft{0, -6.7f};
  Vec2 decorOffsetRight{0, -6.7f};
  Vec2 decorOffsetUp{0, -6.7f};
  Vec2 decorOffsetDown{0, -6.7f};
  /// Every colour that an animal can have.
  std::map<ItemColor, ColorBoxSpriteSet> colorMap;

 private:
  void Build() override;

  Ref<SpriteRenderer> _floor;
};

}  // namespace zv
