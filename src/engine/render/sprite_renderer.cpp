/*
 * Lays a sprite's rectangle out around its pivot and draws it whole, sliced or tiled. Bounds and
 * drawing start from the same unflipped rectangle, and mirroring is applied to it as a transform.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/batch.h"
#include "engine/scene/node.h"

namespace zv {

Vec2 SpriteRenderer::Size() const { return _size.value_or(_sprite ? _sprite->WorldSize() : Vec2(0)); }

Rect SpriteRenderer::LocalBounds() const { return Flip().Bounds(UnflippedRect()); }

Rect SpriteRenderer::WorldBounds() const { return GetNode().WorldTransform().Bounds(LocalBounds()); }

Rect SpriteRenderer::UnflippedRect() const {
  const Vec2 size = Size();
  const Vec2 pivot = _sprite ? _sprite->pivot : anchor::kCenter;
  // Puts the pivot at the origin: a size of (4, 2) with the pivot (0.25, 0.5) spans (-1, -1) to
  // (3, 1).
  return {-size * pivot, size * (1.0f - pivot)};
}

Affine SpriteRenderer::Flip() const { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}}; }

void SpriteRenderer::Emit(Batch& batch) const {
  if (!_sprite) return;
  // The flip stands on the right so that it mirrors in local space, before the node's transform.
  if (flipX || flipY) batch.SetTransform(GetNode().WorldTransform() * Flip());
  if (drawMode == SpriteDrawMode::Simple) return batch.DrawSprite(_sprite, UnflippedRect());
  Mesh& mesh = batch.Scratch();
  if (drawMode == SpriteDrawMode::Sliced) {
    mesh.AddSliced(*_sprite, UnflippedRect(), 1 / _sprite->pixelsPerUnit);
  } else {
    mesh.AddTiled(*_sprite, UnflippedRect(), _sprite->WorldSize());
  }
  batch.DrawMesh(_sprite->texture, mesh);
}

void SpriteRenderer::CloneTo(Node& node) const {
  auto& copy = node.Add<SpriteRenderer>(_sprite);
  CopyLookTo(copy);
  // Copied as an optional, so an unset size still follows the sprite.
  copy._size = _size;
  copy.drawMode = drawMode;
  copy.flipX = flipX;
  copy.flipY = flipY;
}

}  // namespace zv
