#pragma once

#include <optional>

#include "board/storage/slot_table.h"

namespace zv {

class Random;

/// A permutation of a box's rows that brings another kind of item to the front and rows of one kind together. Empty
/// rows go to the gate's side, blocked rows stay, and long items and connected groups keep their shape. Nothing when
/// there is no such arrangement.
///
/// `random` chooses among the arrangements; without it, the first one is taken.
std::optional<SlotTable> TryBuildShufflePlan(const SlotTable& slots, Random* random);

}  // namespace zv
