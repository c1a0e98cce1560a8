#pragma once

#include <vector>

#include "board/storage/slot_table.h"
#include "play/manager/game_play_manager.h"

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
  /// Sends the items of the newest tap back to their slots, from wherever they are. Without a path the record is only
  /// dropped.
  void ExecuteUndo(ZizoVazaPathController* pathController);

 private:
  using UndoItemEntry = ZizoVazaGamePlayManager::UndoItemEntry;
  using UndoMoveRecord = ZizoVazaGamePlayManager::UndoMoveRecord;

  /// Drops the records that no longer hold a live item.
  void PruneNullUndoRecords();
  static void Restore(const UndoItemEntry& entry, ZizoVazaBoxController& box);

  std::vector<UndoMoveRecord> _undoStack;
};

}  // namespace zv
