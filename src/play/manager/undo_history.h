#pragma once

#include <any>
#include <optional>
#include <utility>
#include <vector>

#include "board/storage/slot_table.h"

namespace zv {

class ItemElement;
class ZizoVazaBoxController;
class ZizoVazaPathController;

/// The taps on boxes that can still be taken back, newest last. It keeps `BoosterHandler::IsUndoBlocked` up to date.
class UndoHistory {
 public:
  /// Before `leaving` is released from `box`.
  void Record(ZizoVazaBoxController& box, const ItemList& leaving);
  void Clear();
  /// For an item that leaves the board or completes a box; a record left without items goes too.
  void RemoveItem(const ZizoVazaItemController& item);

  /// Every item of the newest tap would find its slot free, and leave no hole behind it.
  bool CanExecuteUndo() const;
  /// Sends the items of the newest tap back to their slots, from wherever they are.
  void ExecuteUndo(ZizoVazaPathController& path);

 private:
  struct UndoItemEntry {
    ItemRef Item;
    int OriginalSlotIdx = -1;
    int OriginalRearSlotIdx = -1;
    std::vector<std::pair<Ref<ItemElement>, std::any>> ElementMementos;
  };

  struct UndoMoveRecord {
    Ref<ZizoVazaBoxController> SourceBox;
    /// In release order.
    std::vector<UndoItemEntry> Entries;
    /// By slot: an item that was not on the path held it.
    std::vector<bool> OccupiedAtTap;

    ItemList Items() const;
    bool IsFilledAfterUndo(int slot) const;
    std::optional<int> FindGapBehind() const;
  };

  void PruneNullUndoRecords();
  static void Restore(const UndoItemEntry& entry, ZizoVazaBoxController& box);

  std::vector<UndoMoveRecord> _undoStack;
};

}  // namespace zv
