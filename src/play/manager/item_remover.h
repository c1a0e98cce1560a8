#pragma once

#include <vector>

#include "board/storage/slot_table.h"

namespace zv {

class UndoHistory;
class ZizoVazaBoxController;
class ZizoVazaLevelBuilder;

/// Takes items off a board for good, from wherever they are: a box, a garage, a release or the path.
class ItemRemover {
 public:
  using BoxList = std::vector<Ref<ZizoVazaBoxController>>;

  ItemRemover(ZizoVazaLevelBuilder& builder, UndoHistory& undo) : _builder(builder), _undo(undo) {}

  /// Breaks clearable items on the spot. No move before that can be undone.
  void ShatterItems(ItemList items);

  /// Leaves them standing where they are, known to nothing on the board, and gives the boxes that lost some.
  BoxList DetachFromBoard(const ItemList& items);
  /// After detaching: no release waits for them any longer.
  void PruneRemovedFromReleases(const ItemList& removed);
  void ReturnItemToPool(ZizoVazaItemController& item);

 private:
  void DetachItemFromBoard(ZizoVazaItemController& item, BoxList& affectedBoxes);

  ZizoVazaLevelBuilder& _builder;
  UndoHistory& _undo;
};

}  // namespace zv
