#pragma once

#include <optional>
#include <set>
#include <span>

#include "author/level_design.h"
#include "board/level/var_urizlevel_data.h"

namespace zv {
class Random;
}

namespace zv::author {

/// The most finished boxes that a counted lock or a row of ice waits for.
constexpr int kHighestCount = 4;

/// A pen's slots come in rows of so many animals, side by side.
constexpr int kRow = 2;

/// Lays the design's road and stocks its boxes with animals and features; nothing when this deal leaves no place for
/// one of them. The level has yet to be given a capacity and a frame, and may well be impossible to win. Its first box
/// is an open pen of mixed animals, for the tutorials to point at.
std::optional<VarUrizlevelData> StockLevel(const LevelDesign& design, Random& dice);

/// A pen of the plainest kind: no lock, curtain or passage, and no holder of another kind.
bool IsOpenPen(const BoxData& box);

/// A colour of the palette that no animal, towel or pen of the level has, nor the look-alike of one; `None` when all
/// are taken.
ItemColor UnusedColor(const VarUrizlevelData& level);

/// The colours that can be gathered before any lock of `level` has opened, were `shut` locked too: none of their
/// animals is in it, in a garage or another box that is not an open pen, or under ice.
std::set<ItemColor> FreeColors(const VarUrizlevelData& level, const BoxData& shut);

/// True for no slots, too.
bool IsOneColor(std::span<const ItemSlotData> slots);

}  // namespace zv::author
