/*
 * Holds an item's group id, tells whether a group is stuck, and saves the id for undo.
 */
#include "board/elements/connected/connected_unit.h"

#include <algorithm>

#include "play/items/item_controller.h"

namespace zv {

bool ConnectedUnit::IsGroupBlocked(int groupId, const ItemList& items) {
  // An id of 0 means no group and never blocks; null items are skipped.
  return groupId > 0 && std::ranges::any_of(items, [groupId](const ItemRef& item) {
           return item && item->ConnectedGroupId() == groupId && item->IsBlockerActive();
         });
}

void ConnectedUnit::Apply(int groupId) {
  if (groupId <= 0) return Clear();
  MarkApplied();
  _groupId = groupId;
}

std::any ConnectedUnit::CaptureUndoState() const { return IsActive() ? std::any(_groupId) : std::any(); }

// An empty memento, which an inactive unit captures, would make the cast throw.
void ConnectedUnit::RestoreUndoState(const std::any& memento) { Apply(std::any_cast<int>(memento)); }

}  // namespace zv
