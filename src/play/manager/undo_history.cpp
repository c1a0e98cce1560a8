/*
 * Keeps a stack of taps on boxes and puts the newest one back. Record stores the slots and element
 * states of the leaving items, and which slots of the box were taken. CanExecuteUndo compares this
 * with the present board, and ExecuteUndo pops the record, pulls the items from wherever they are
 * and restores them. It does not repeat the checks, so the caller has to ask CanExecuteUndo first.
 * References to items can turn null while a record waits, so entries are tested before use.
 */
#include "play/manager/undo_history.h"

#include <fmt/format.h>

#include "board/elements/item_element.h"
#include "board/layout/box_layout.h"
#include "campaign/boosters/booster_handler.h"
#include "engine/base/log.h"
#include "engine/base/scope_exit.h"
#include "engine/tween/tween.h"
#include "play/containers/box_controller.h"
#include "play/items/long_item_controller.h"
#include "play/path/item_path_movement.h"
#include "play/path/path_controller.h"
#include "play/release/box_release_orchestrator.h"

namespace zv {
namespace {

/// The owner of the slot, unless that is still on the path and can be sent elsewhere.
ZizoVazaItemController* OccupantOf(const ZizoVazaBoxController& box, int slot) {
  ZizoVazaItemController* owner = box.GetReservation(slot);
  return owner && !owner->IsOnPath() ? owner : nullptr;
}

bool IsTaken(const ZizoVazaBoxController& box, int slot, std::string_view slotLabel) {
  const ZizoVazaItemController* occupant = OccupantOf(box, slot);
  if (!occupant) return false;
  Log::Info(fmt::format("[ZizoVaza.Undo] Block: {} {} trên '{}' bị chiếm bởi {}/{}.", slotLabel, slot,
                        box.GetNode().Name(), occupant->GetNode().Name(), NameOf(occupant->State())));
  return true;
}

void TakeOutOfPlace(ZizoVazaItemController& item, ZizoVazaPathController& path) {
  const bool isInABox = item.State() == ItemState::InBox || item.State() == ItemState::Entering;
  if (item.IsOnPath()) {
    path.RemoveItemFromPath(item);
    item.PathMovement().Reset();
  } else if (isInABox && item.AssignedBox()) {
    // Also a car that has come back into its own box: left there, it would be settled in two slots at once.
    if (auto* box = dynamic_cast<ZizoVazaBoxController*>(item.AssignedBox())) {
      box->ForceRemoveSettledItem(item, ItemRemovalReason::UndoRevert);
    }
  } else {
    // Reached by an item that is neither on the path nor in or entering a box, such as one still
    // flying out. It will not land now, so the path is told that its release is over.
    path.NotifyReleaseFinished(&item);
  }
}

using UndoItemEntry = ZizoVazaGamePlayManager::UndoItemEntry;
using UndoMoveRecord = ZizoVazaGamePlayManager::UndoMoveRecord;

/// The record's items that still exist.
ItemList ItemsOf(const UndoMoveRecord& record) {
  ItemList items;
  for (const UndoItemEntry& entry : record.Entries) {
    if (entry.Item) items.push_back(entry.Item);
  }
  return items;
}

// Answers for the box as it would stand after the undo, without changing anything.
bool IsFilledAfterUndo(const UndoMoveRecord& record, int slot) {
  const auto returnsThere = [slot](const UndoItemEntry& entry) {
    return entry.Item && (entry.OriginalSlotIdx == slot || entry.OriginalRearSlotIdx == slot);
  };
  if (std::ranges::any_of(record.Entries, returnsThere)) return true;
  // An occupant that belongs to the record does not count, because the undo moves it away to its
  // old slot.
  const ZizoVazaItemController* occupant = OccupantOf(*record.SourceBox, slot);
  return occupant &&
         std::ranges::none_of(record.Entries, [&](const UndoItemEntry& entry) { return entry.Item == occupant; });
}

// Walks from the deepest slot of each returning item away from the gate, along its column. Say
// rows 0 to 2 were taken at the tap and the car of row 0 left. If row 1 is empty now, its slot is
// returned, as the car would come back in front of a hole.
std::optional<int> FindGapBehind(const UndoMoveRecord& record) {
  const int slotCount = record.SourceBox->MaxSlots();
  for (const UndoItemEntry& entry : record.Entries) {
    if (!entry.Item) continue;
    const int deepest = entry.OriginalRearSlotIdx >= 0 ? entry.OriginalRearSlotIdx : entry.OriginalSlotIdx;
    const SlotCell cell = BoxLayout::SlotToGrid(deepest, slotCount);
    for (int row = cell.rowFromGate + 1;; ++row) {
      const int slot = BoxLayout::GridToSlot(cell.colIndex, row, slotCount);
      if (slot < 0) break;
      if (record.OccupiedAtTap.at(slot) && !IsFilledAfterUndo(record, slot)) return slot;
    }
  }
  return std::nullopt;
}

}  // namespace

void UndoHistory::Record(ZizoVazaBoxController& box, const ItemList& leaving) {
  PruneNullUndoRecords();
  UndoMoveRecord record{.SourceBox = box};
  for (const ItemRef& item : leaving) {
    UndoItemEntry entry{item, item->AssignedSlotIdx(), item->AssignedRearSlotIdx(), {}};
    for (const Ref<ItemElement>& element : item->Elements()) {
      // An element without a state to restore gives an empty value and is left out.
      if (std::any memento = element->CaptureUndoState(); memento.has_value()) {
        entry.ElementMementos.emplace_back(element, std::move(memento));
      }
    }
    record.Entries.push_back(std::move(entry));
  }
  // Indexed by slot. The leaving items still count as present, while a slot reserved by a car on
  // the path counts as empty.
  for (int slot = 0; slot < box.MaxSlots(); ++slot) record.OccupiedAtTap.push_back(OccupantOf(box, slot) != nullptr);
  _undoStack.push_back(std::move(record));
  BoosterHandler::IsUndoBlocked = false;
}

void UndoHistory::Clear() {
  _undoStack.clear();
  BoosterHandler::IsUndoBlocked = true;
}

void UndoHistory::RemoveItem(const ZizoVazaItemController& item) {
  // One item can stand in several records after repeated taps, so the whole stack is searched.
  for (UndoMoveRecord& record : _undoStack) {
    std::erase_if(record.Entries, [&](const UndoItemEntry& entry) { return entry.Item == &item; });
  }
  PruneNullUndoRecords();
}

/// A record keeps the entries of items that have gone since, as long as one of its items is still there.
void UndoHistory::PruneNullUndoRecords() {
  std::erase_if(_undoStack, [](const UndoMoveRecord& record) { return ItemsOf(record).empty(); });
  BoosterHandler::IsUndoBlocked = _undoStack.empty();
}

bool UndoHistory::CanExecuteUndo() const {
  // Being const, this method cannot prune, so it tests the newest record for live items itself.
  if (_undoStack.empty() || ItemsOf(_undoStack.back()).empty()) return false;
  const UndoMoveRecord& record = _undoStack.back();
  const ZizoVazaBoxController& box = *record.SourceBox;
  for (const UndoItemEntry& entry : record.Entries) {
    if (!entry.Item) continue;
    if (IsTaken(box, entry.OriginalSlotIdx, "slot") || IsTaken(box, entry.OriginalRearSlotIdx, "rear slot")) {
      return false;
    }
  }
  if (const std::optional<int> gap = FindGapBehind(record)) {
    Log::Info(fmt::format("[ZizoVaza.Undo] Block: slot {} phía sau ô cũ trên '{}' lúc tap có xe, giờ trống.", *gap,
                          box.GetNode().Name()));
    return false;
  }
  return true;
}

void UndoHistory::ExecuteUndo(ZizoVazaPathController* pathController) {
  PruneNullUndoRecords();
  if (_undoStack.empty()) return Log::Info("[ZizoVaza.Undo] Không có gì để undo.");
  // The record leaves the stack before the restore begins, so a change to the stack meanwhile
  // cannot touch it.
  const UndoMoveRecord record = std::move(_undoStack.back());
  _undoStack.pop_back();
  BoosterHandler::IsUndoBlocked = _undoStack.empty();
  if (!pathController) return;
  ZizoVazaPathController& path = *pathController;

  ZizoVazaBoxController& box = *record.SourceBox;
  // Only this tap's cars leave the release: a whole reset would strand those of an earlier tap still waiting.
  box.ReleaseOrchestrator().Withdraw(ItemsOf(record));
  {
    // Runs at the end of this block, once the cars are back and the ropes refreshed, so that
    // routing sees the final slots.
    const ScopeExit reroute([&path] { path.TriggerRouteAll(); });
    for (const UndoItemEntry& entry : record.Entries) {
      if (!entry.Item) continue;
      TakeOutOfPlace(*entry.Item, path);
      Restore(entry, box);
    }
    box.Ropes().RefreshConnectedGroupsAfterUndo();
  }
  Log::Info(fmt::format("[ZizoVaza.Undo] Undo hoàn tất {} xe từ {}.", record.Entries.size(), box.GetNode().Name()));
}

void UndoHistory::Restore(const UndoItemEntry& entry, ZizoVazaBoxController& box) {
  ZizoVazaItemController& item = *entry.Item;
  // A jump that is under way would carry the item on to the slot that it is giving up.
  StopTweens(item.GetNode());
  item.StopAllRoutines();
  item.StopReleaseCurve();
  item.SetState(ItemState::InBox);
  item.GetNode().SetLocalRotation(0);
  // The item has its old slots again from here, although its node may still be elsewhere;
  // PlayReturnToBox brings that over at the end.
  box.ForceRestoreItemToSlot(item, entry.OriginalSlotIdx, entry.OriginalRearSlotIdx);
  for (const auto& [element, memento] : entry.ElementMementos) {
    if (element) element->RestoreUndoState(memento);
  }

  Vec3 target = box.GetSlotLevelPos(entry.OriginalSlotIdx);
  if (auto* longItem = dynamic_cast<ZizoVazaLongItemController*>(&item)) {
    // A long item rests across two slots, so its own park position replaces that of the front
    // slot.
    longItem->SetSegmentsRigidRest(box);
    target = longItem->GetParkTargetLevelPos(box);
  }
  Log::Info(fmt::format("[ZizoVaza.Undo] Restoring {} → slot {}", item.GetNode().Name(), entry.OriginalSlotIdx));
  item.PlayReturnToBox(target, box.IsExpandableHolder());
}

}  // namespace zv
