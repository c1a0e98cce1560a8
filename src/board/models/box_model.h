#pragma once

#include "board/level/level_enums.h"
#include "engine/scene/component.h"

namespace zv {

struct Sprite;
class SpriteRenderer;

/// The plate of a box.
class ZizoVazaBoxModel final : public Component {
 public:
  /// Under the shadows and the animals.
  static constexpr int kSortingOrder = -10;

  /// Its own look for a gate on the left (and, mirrored, on the right), at the top and at the bottom.
  ZizoVazaBoxModel(const Sprite* left, const Sprite* up, const Sprite* down)
      : _spriteLeft(left), _spriteUp(up), _spriteDown(down) {}

  /// Back to its own look, untinted.
  void Init(GateDirection gate);
  /// Shows the sprite of the gate's side; `Right` is `left` mirrored.
  void Apply(const Sprite* left, const Sprite* up, const Sprite* down, GateDirection gate);
  SpriteRenderer& Renderer() const { return *_renderer; }

 private:
  void Build() override;

  const Sprite* _spriteLeft;
  const Sprite* _spriteUp;
  const Sprite* _spriteDown;
  Ref<SpriteRenderer> _renderer;
};

}  // namespace zv
