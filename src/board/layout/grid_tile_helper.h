#pragma once

#include <span>

#include <glm/vec2.hpp>

namespace zv {

/// Chooses a cell's tile, one of sixteen, by which of its four edge neighbours are present.
class GridTileHelper {
 public:
  using Cell = glm::ivec2;

  /// 1 for the neighbour on the right, 2 above, 4 on the left, 8 below.
  static int GetTileBitmask(Cell cell, std::span<const Cell> cells);
  /// From 1 to 16.
  static int BitmaskToSpriteIndex(int mask);
  static int GetTileSpriteIndex(Cell cell, std::span<const Cell> cells);

  /// A map of any length but 16 puts the default one in use.
  static void SetSpriteMap(std::span<const int> map);
  static void ResetSpriteMap();
};

}  // namespace zv
