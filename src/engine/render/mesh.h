#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace zv {

struct Sprite;

struct MeshVertex {
  Vec2 position{0};
  Vec2 uv{0};
  Color color;
};

/// Where a sprite lies on its texture: `At({0, 0})` is its bottom left corner. Null gives the whole texture.
Rect UvRect(const Sprite* sprite);

/// Triangles on one texture.
struct Mesh {
  std::vector<MeshVertex> vertices;
  /// Three for each triangle, wound either way.
  std::vector<std::uint32_t> indices;

  void Clear();
  /// `uv.min` goes to the corner `rect.min`.
  void AddQuad(const Rect& rect, const Rect& uv, Color color = kWhite);
  /// Stretches a sprite but for its borders, of which one unit is `unit` long. In a small `rect` the borders shrink.
  void AddSliced(const Sprite& sprite, const Rect& rect, float unit);
  /// Repeats a sprite over `rect`, from its bottom left corner moved by `offset` tiles.
  void AddTiled(const Sprite& sprite, const Rect& rect, Vec2 tileSize, Vec2 offset = Vec2(0));
  /// The slice of `rect` between two angles around its centre, in degrees.
  void AddSector(const Rect& rect, const Rect& uv, float fromAngle, float toAngle);
  /// Cuts away what lies outside `rect`.
  void Clip(const Rect& rect);
};

}  // namespace zv
