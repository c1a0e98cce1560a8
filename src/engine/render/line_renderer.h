#pragma once

#include <tuple>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace zv {

enum class LineTextureMode { Stretch, Tile };

/// A band through points, with round joins and smooth edges. A sprite's x runs along it, with the top on its left.
class LineRenderer : public Drawable {
 public:
  void Emit(Batch& batch) const override;

  /// In the node's space, unless `useWorldSpace`.
  std::vector<Vec2> points;
  bool useWorldSpace = false;
  bool loop = false;
  bool roundCaps = false;
  /// In world units, whatever the scale of the node and its parents.
  float width = 1;
  /// Null draws the plain colour.
  const Sprite* sprite = nullptr;
  LineTextureMode textureMode = LineTextureMode::Tile;
  /// The length of one tile, in the units of `points`; 0 keeps the sprite's shape. A loop rounds to whole tiles.
  float tileLength = 0;
  /// Slides the sprite towards the line's start, in tiles.
  float textureOffset = 0;

 protected:
  void CloneTo(Node& node) const override;

 private:
  /// All that the band's mesh depends on, besides the points.
  using Look = std::tuple<Vec2, Vec2, Vec2, bool, bool, float, const Sprite*, LineTextureMode, float, float, float>;

  float TileCount(float worldLength, float worldScale) const;
  void BuildMesh(const Affine& toWorld, float pixel) const;

  // Most lines stand still, so the mesh is kept from frame to frame.
  mutable Mesh _mesh;
  mutable Look _meshLook;
  mutable std::vector<Vec2> _meshPoints;
};

}  // namespace zv
