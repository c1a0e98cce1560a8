#pragma once

#include <stdexcept>
#include <string_view>

#include "board/authoring/zizo_vaza_level_data.h"

namespace zv {

/// An exported level holds something that the game has no form for. The message is the reason to skip the level.
class UnknownCodeException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An exported level holds a list longer than any level needs (`level_import::kLongestList`). The message names it.
class ImportLimitException : public UnknownCodeException {
 public:
  using UnknownCodeException::UnknownCodeException;
};

/// What the two export formats of the level-design tool have in common.
namespace level_import {

inline constexpr Vec2 kDefaultGridSize{30, 50};
inline constexpr int kDefaultSlotCount = 4;
/// No level comes near this many slots, boxes or repeats of a colour; a larger count is a damaged export, and would
/// exhaust memory. Lists nest, so the square of it has to fit too.
inline constexpr int kLongestList = 500;

/// A level without a path or boxes. A capacity that is not positive keeps the record's default.
ZizoVazaLevelData NewLevel(int id, std::string_view rank, int capacity, bool isClosed);
/// A box with `slotCount` empty slots.
BoxData NewBox(Vec2 position, GateDirection gate, BoxHolderType type, int64_t slotCount);
/// Throws `ImportLimitException` when the level is full.
void AddBox(ZizoVazaLevelData& level, BoxData box);

/// Level space has its origin in the middle of the grid.
inline Vec2 FromGrid(Vec2 cell, Vec2 gridSize) { return cell - gridSize / 2.0f; }
/// An exported durability, which counts as at least 1.
inline int CountOf(int durability) { return std::max(1, durability); }
/// A colour locker lists its colour once for each completion that it wants.
void RequireColor(BoxData& box, ItemColor color, int durability);

}  // namespace level_import
}  // namespace zv
