#pragma once

#include "board/elements/item_element.h"
#include "board/storage/slot_table.h"

namespace zv {

/// Ties an item to the others of its group, which leave their box together or not at all. The rope is the box's.
class ConnectedUnit final : public ItemElement {
 public:
  /// Some item of that group cannot leave.
  static bool IsGroupBlocked(int groupId, const ItemList& items);

  /// An id that is not positive clears the element.
  void Apply(int groupId);
  bool IsActive() const { return _groupId > 0; }
  /// 0 outside a group.
  int GroupId() const { return _groupId; }

  std::any CaptureUndoState() const override;
  void RestoreUndoState(const std::any& memento) override;

 private:
  void OnClear() override { _groupId = 0; }

  int _groupId = 0;
};

}  // namespace zv
