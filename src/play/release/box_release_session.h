#pragma once

#include "board/storage/slot_table.h"

namespace zv {

/// The cars of one run of releases, which lasts as long as taps keep adding to it.
struct BoxReleaseSession {
  /// All of them, in the order in which they leave.
  ItemList Merged;
  /// Those that still wait in the container's left lane, and in its right one.
  ItemList ChainA;
  ItemList ChainB;
  int NextMergedIdx = 0;
  bool IsActive = false;

  bool HasWaiting() const { return NextMergedIdx < static_cast<int>(Merged.size()); }
  ItemRef Next() const { return HasWaiting() ? Merged[NextMergedIdx] : nullptr; }
  /// The one released last.
  ItemRef Previous() const { return NextMergedIdx > 0 ? Merged[NextMergedIdx - 1] : nullptr; }

  void LeaveChains(const ItemRef& item);
  /// Removes the car's latest entry; false when it has none.
  bool Remove(const ItemRef& item);
  void Clear();
};

}  // namespace zv
