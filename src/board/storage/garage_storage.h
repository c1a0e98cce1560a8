#pragma once

#include "board/storage/slot_table.h"

namespace zv {

class ZizoVazaGarageController;

/// What one garage holds: the items in its door, which can be tapped out, and the queue behind them.
class GarageStorage {
 public:
  explicit GarageStorage(ZizoVazaGarageController& owner) : _owner(owner) {}

  void ResizeReservationTable(int maxSlots);
  void Reset();

  /// The items in the door, in the order in which they came there.
  const ItemList& Items() const { return _items; }
  /// The last one comes out first.
  const ItemList& Backlog() const { return _backlog; }
  int ItemCount() const { return static_cast<int>(_items.size()); }
  int QueueCount() const { return static_cast<int>(_backlog.size()); }
  int ReservedCount() const { return _slotReservations.TakenCount(); }
  /// Of the door alone.
  bool IsEmptyStorage() const { return _items.empty() && ReservedCount() == 0; }
  bool IsComplete() const { return _items.empty() && _backlog.empty(); }
  ItemColor PeakColor() const { return _slotReservations.PeakColor(); }
  bool HasItemEntering() const { return _slotReservations.HasItemEntering(); }
  /// These two count the queue too.
  bool HasColor(ItemColor color) const;
  bool HoldsOnlyClearable() const;

  void InitBacklog(ItemList items) { _backlog = std::move(items); }
  /// Null when the queue is empty.
  ZizoVazaItemController* TryPopBacklogNext();
  /// The lowest one, or -1.
  int FreeSlot() const;
  bool TryReserveEmptySlot(ZizoVazaItemController& item, int& slotIdx);
  void ClearReservation(int slotIdx);
  ZizoVazaItemController* GetReservation(int slotIdx) const { return _slotReservations.At(slotIdx); }
  void PlaceItemDirectly(ZizoVazaItemController& item, int slotIdx);

  /// Items that an earlier release had to leave behind go first, and alone.
  int CountReleasable() const;
  ItemList ReleaseAllItems(int maxCount);
  /// The item that last left the slot by a release, which is then forgotten; or null.
  ZizoVazaItemController* TakeSlotLeaver(int slotIdx);
  /// From the door or the queue; true when it stood in the door.
  bool ForceRemoveSettledItem(ZizoVazaItemController& item);
  /// Tells the owner when nothing is left.
  void CheckCompletion();

 private:
  const ItemList& Candidates() const { return _leftBehind.empty() ? _items : _leftBehind; }

  ZizoVazaGarageController& _owner;
  ItemList _backlog;
  ItemList _items;
  SlotTable _slotReservations;
  SlotTable _slotLeavers;
  ItemList _leftBehind;
};

}  // namespace zv
