#pragma once

#include <optional>

#include "engine/assets/sprite.h"
#include "engine/render/drawable.h"

namespace zv {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// A sprite in the world, with its pivot on the node. Without a sprite it draws nothing.
class SpriteRenderer : public Drawable {
 public:
  explicit SpriteRenderer(const Sprite* sprite = nullptr, int order = 0) : _sprite(sprite) { SetSortingOrder(order); }

  const Sprite* GetSprite() const { return _sprite; }
  void SetSprite(const Sprite* sprite) { _sprite = sprite; }
  /// In the node's units: the sprite's own world size until one is set.
  Vec2 Size() const;
  void SetSize(Vec2 size) { _size = size; }
  Rect LocalBounds() const;
  Rect WorldBounds() const;

  void Emit(Batch& batch) const override;

  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  /// Mirrored about the pivot.
  bool flipX = false;
  bool flipY = false;

 protected:
  void CloneTo(Node& node) const override;

 private:
  Rect UnflippedRect() const;
  Affine Flip() const;

  const Sprite* _sprite;
  std::optional<Vec2> _size;
};

}  // namespace zv
