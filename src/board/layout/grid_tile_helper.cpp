/*
 * Finds a cell's tile by collecting its neighbours into a four-bit mask and looking that up in a
 * map shared by all callers. SetSpriteMap replaces the map for later lookups, until it is set
 * again or reset.
 */
#include "board/layout/grid_tile_helper.h"

#include <algorithm>
#include <array>

#include "engine/base/process_state.h"

namespace zv {
namespace {

constexpr int kMaskBits = 0b1111;
constexpr std::array kDefaultMap{8, 6, 5, 2, 7, 15, 3, 13, 4, 0, 14, 10, 1, 11, 12, 9};
/// In the order of their bits.
constexpr std::array<GridTileHelper::Cell, 4> kNeighbours{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

const Owned<std::remove_const_t<decltype(kDefaultMap)>> s_spriteMap{kDefaultMap};

}  // namespace

int GridTileHelper::GetTileBitmask(Cell cell, std::span<const Cell> cells) {
  int mask = 0;
  // A neighbour's place in kNeighbours is its bit, so reordering that array changes the masks.
  // Neighbours on the right and left give 1 + 4 = 5.
  for (size_t bit = 0; bit < kNeighbours.size(); ++bit) {
    if (std::ranges::find(cells, cell + kNeighbours[bit]) != cells.end()) mask |= 1 << bit;
  }
  return mask;
}

// Higher bits are dropped, which keeps the lookup inside the map. Entries count from 0 and results
// from 1: mask 5 holds 15 in the default map and gives 16.
int GridTileHelper::BitmaskToSpriteIndex(int mask) { return (*s_spriteMap)[mask & kMaskBits] + 1; }

int GridTileHelper::GetTileSpriteIndex(Cell cell, std::span<const Cell> cells) {
  return BitmaskToSpriteIndex(GetTileBitmask(cell, cells));
}

void GridTileHelper::SetSpriteMap(std::span<const int> map) {
  // Resetting first leaves the default map in place when the length is wrong.
  ResetSpriteMap();
  if (map.size() == s_spriteMap->size()) std::ranges::copy(map, s_spriteMap->begin());
}

void GridTileHelper::ResetSpriteMap() { s_spriteMap = kDefaultMap; }

}  // namespace zv
