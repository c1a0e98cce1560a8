#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace zv {

class Texture;

/// The borders of a nine-slice sprite, which keep their size when it is stretched; in the units of `Sprite::size`.
struct SpriteSlice {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const SpriteSlice&) const = default;
};

/// One drawing on a texture. A sprite of an atlas keeps its address for the whole run, so a plain pointer may be kept.
struct Sprite {
  static constexpr float kDefaultPixelsPerUnit = 100;

  /// Its name within its atlas.
  std::string name;
  const Texture* texture = nullptr;
  /// Texture coordinates of two corners; v = 0 is the texture's first row, which is its top.
  glm::vec2 uvTopLeft{0, 0};
  glm::vec2 uvBottomRight{1, 1};
  /// The size it was drawn at, in canvas units, whatever resolution the texture has.
  glm::vec2 size{0, 0};
  SpriteSlice slice;
  /// The point it is placed by, from (0, 0) at the bottom left to (1, 1) at the top right.
  glm::vec2 pivot{0.5f, 0.5f};
  /// How many units of `size` make one world unit.
  float pixelsPerUnit = kDefaultPixelsPerUnit;

  bool IsSliced() const { return slice != SpriteSlice{}; }
  glm::vec2 WorldSize() const { return size / pixelsPerUnit; }
};

/// The sprite made from content/art/ATLAS/SPRITE.svg, asked for as "ATLAS/SPRITE". For one that does not exist it
/// logs an error, the first time only, and gives null.
const Sprite* Art(std::string_view path);

/// As `Art`, for a sprite that may well not exist: nothing is logged.
const Sprite* FindArt(std::string_view path);

}  // namespace zv
