#pragma once

#include "board/storage/slot_table.h"

namespace zv {

struct CompactionPlan {
  SlotTable slots;
  /// The items that change slot, from the back to the gate.
  ItemList moved;
};

/// Closes the gaps of a box toward its back. Each lane keeps its order, a connected group moves as one block of rows,
/// a long item as a pair or not at all, and nothing crosses a blocked row or moves toward the gate.
CompactionPlan BuildCompactionPlan(const SlotTable& slots);

}  // namespace zv
