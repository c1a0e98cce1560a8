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

  /// `plate` is its own look, for every gate direction.
  explicit ZizoVazaBoxModel(const Sprite* plate) : _plate(plate) {}

  /// Back to its own look, untinted.
  void Init(GateDirection gate);
  /// Shows the sprite of the gate's side; `Right` is `left` mirrored.
  void Apply(const Sprite* left, const Sprite* up, const Sprite* down, GateDirection gate);
  SpriteRenderer& Renderer() const { return *_renderer; }

 private:
  void Build() override;

  const Sprite* _plate;
  Ref<SpriteRenderer> _renderer;
};

}  // namespace zv
