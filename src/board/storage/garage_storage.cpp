/*
 * Moves items from a garage's queue into its door slots and out again. `_items` lists what stands
 * in the door, while `_slotReservations` says which slots are spoken for, so a slot can be taken
 * before its item is placed. A release removes items from both, notes them in `_slotLeavers` and
 * keeps those over the limit in `_leftBehind`, a subset of `_items` that is served first next
 * time.
 */
#include "board/storage/garage_storage.h"

#include <algorithm>

#include "play/containers/garage_controller.h"
#include "play/items/item_controller.h"

namespace zv {

void GarageStorage::ResizeReservationTable(int maxSlots) {
  _slotReservations.Resize(maxSlots);
  _slotLeavers.Resize(maxSlots);
}

void GarageStorage::Reset() {
  _backlog.clear();
  _items.clear();
  _leftBehind.clear();
  _slotReservations.Clear();
  _slotLeavers.Clear();
}

bool GarageStorage::HasColor(ItemColor color) const {
  const auto hasIt = [color](const ItemRef& item) { return item->Color() == color; };
  return std::ranges::any_of(_items, hasIt) || std::ranges::any_of(_backlog, hasIt);
}

bool GarageStorage::HoldsOnlyClearable() const {
  const auto isClearable = [](const ItemRef& item) { return item->IsClearable(); };
  // `all_of` is true for empty lists, so without the first test an empty garage would pass.
  return !IsComplete() && std::ranges::all_of(_items, isClearable) && std::ranges::all_of(_backlog, isClearable);
}

ZizoVazaItemController* GarageStorage::TryPopBacklogNext() {
  if (_backlog.empty()) return nullptr;
  ZizoVazaItemController* next = _backlog.back().Get();
  // Until `PlaceItemDirectly` adds it, the item is in neither list, and `HasColor` and
  // `IsComplete` don't count it.
  _backlog.pop_back();
  return next;
}

int GarageStorage::FreeSlot() const {
  for (int slot = 0; slot < _slotReservations.Size(); ++slot) {
    if (!GetReservation(slot)) return slot;
  }
  return -1;
}

bool GarageStorage::TryReserveEmptySlot(ZizoVazaItemController& item, int& slotIdx) {
  slotIdx = FreeSlot();
  if (slotIdx < 0) return false;
  _slotReservations.Set(slotIdx, &item);
  _owner.NotifyStateChanged();
  return true;
}

void GarageStorage::ClearReservation(int slotIdx) {
  if (!_slotReservations.Has(slotIdx)) return;
  _slotReservations.Set(slotIdx, nullptr);
  _owner.NotifyStateChanged();
}

void GarageStorage::PlaceItemDirectly(ZizoVazaItemController& item, int slotIdx) {
  _items.emplace_back(item);
  item.AssignTarget(_owner, slotIdx);
  _slotReservations.Set(slotIdx, &item);
  item.SetBoxFacing(_owner.GateDir());
  _owner.NotifyStateChanged();
}

int GarageStorage::CountReleasable() const {
  return _items.empty() || _owner.IsLocked() ? 0 : static_cast<int>(Candidates().size());
}

ItemList GarageStorage::ReleaseAllItems(int maxCount) {
  if (maxCount <= 0 || _owner.IsLocked()) return {};
  // A copy, because the loop and the assignment below change the lists that `Candidates` refers
  // to.
  ItemList released = Candidates();
  const auto limit = released.begin() + std::min<std::ptrdiff_t>(maxCount, std::ssize(released));
  // With five candidates and a limit of 3, two are kept here and the next release offers just
  // those two. They must be saved before the erase drops them.
  _leftBehind.assign(limit, released.end());
  released.erase(limit, released.end());

  for (const ItemRef& item : released) {
    std::erase(_items, item);
    // The slot index has to be read before `ClearAssignedTarget`.
    _slotReservations.Vacate(item->AssignedSlotIdx(), *item);
    _slotLeavers.Set(item->AssignedSlotIdx(), item.Get());
    item->ClearAssignedTarget();
  }
  _owner.NotifyPostRelease();
  return released;
}

ZizoVazaItemController* GarageStorage::TakeSlotLeaver(int slotIdx) {
  ZizoVazaItemController* leaver = _slotLeavers.At(slotIdx);
  _slotLeavers.Set(slotIdx, nullptr);
  return leaver;
}

bool GarageStorage::ForceRemoveSettledItem(ZizoVazaItemController& item) {
  const bool wasInDoor = std::erase(_items, &item) > 0;
  if (wasInDoor) {
    // Otherwise the next release would hand out an item that is already gone.
    std::erase(_leftBehind, &item);
    _slotReservations.Vacate(item.AssignedSlotIdx(), item);
  } else if (std::erase(_backlog, &item) == 0) {
    return false;
  }
  item.ClearAssignedTarget();
  _owner.NotifyStateChanged();
  return wasInDoor;
}

void GarageStorage::CheckCompletion() {
  if (IsComplete()) _owner.NotifyComplete();
}

}  // namespace zv
