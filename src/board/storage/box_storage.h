#pragma once

#include <optional>

#include "board/storage/slot_table.h"

namespace zv {

class ZizoVazaBoxController;
enum class ItemRemovalReason;

/// What one box holds, and the rules by which items enter it, leave it, move within it and complete it. It animates
/// nothing: it decides, and reports through its owner's events.
class BoxStorage {
 public:
  /// Between the rows of a set of towels that comes off.
  static constexpr float RevealRowDelaySeconds = 0.1f;

  explicit BoxStorage(ZizoVazaBoxController& owner) : _owner(owner) {}

  void ResizeReservationTable(int maxSlots) { _slotReservations.Resize(maxSlots); }
  void Reset();

  /// The settled items, in order of arrival, or of their slots after a shuffle or a compaction.
  const ItemList& Items() const { return _items; }
  int ItemCount() const { return static_cast<int>(_items.size()); }
  const SlotTable& Slots() const { return _slotReservations; }
  bool IsComplete() const { return _isComplete; }
  bool IsEmptyStorage() const { return _items.empty() && ReservedCount() == 0; }
  int ReservedCount() const { return _slotReservations.TakenCount(); }
  /// The slots that the settled items fill, a long one counting twice.
  int PhysicalOccupiedSlots() const;
  /// The owner of the taken slot nearest the gate, which may still be on its way; or null.
  ZizoVazaItemController* PeakItem() const { return _slotReservations.Peak(); }
  /// The last settled item whose place in the list is the number of a taken slot; or null.
  ZizoVazaItemController* PeakItem_Inbox() const;
  ItemColor PeakColor() const { return _slotReservations.PeakColor(); }
  bool TopIsCovered() const;
  /// All the owners of slots agree in colour and cover.
  bool IsUniform() const;
  bool HoldsOnlyClearable() const;
  bool HasItemEntering() const { return _slotReservations.HasItemEntering(); }
  /// Some owner of a slot has not settled yet.
  bool HasInboundItem() const;

  // Entry. A box takes items of the colour and cover of its peak item, and fills from the back.

  bool CanAccept(ItemColor color, bool covered) const;
  bool CanAcceptLong(ItemColor color, bool covered) const;
  /// Never the slot beside a long item. The slots are -1 on failure.
  bool TryReserveEmptySlot(ZizoVazaItemController& item, int& slotIdx);
  /// Two slots of one lane, beside nothing or beside a long item of the same colour.
  bool TryReserveLongBand(ZizoVazaItemController& longItem, int& front, int& rear);
  void ClearReservation(int slotIdx);
  ZizoVazaItemController* GetReservation(int slotIdx) const { return _slotReservations.At(slotIdx); }
  /// An item that has lost its slot on the way reserves again; one that finds none stays in the box without a slot.
  void OnItemArrived(ZizoVazaItemController& item);
  /// These two test no completion.
  void PlaceItemDirectly(ZizoVazaItemController& item, int slotIdx) { PlaceItemDirectlyLong(item, slotIdx, -1); }
  void PlaceItemDirectlyLong(ZizoVazaItemController& item, int front, int rear);

  // Completion.

  /// Completes a full box of one colour that shows, unless the box is locked or an extra holder. A full set of towels
  /// of one colour comes off first; a set of clearable items is reported but leaves the box incomplete.
  void CheckCompletion();
  /// No item hides its colour, and all share one.
  bool IsCompleteByColor() const;
  bool IsCompleteByColor(ItemColor color) const;

  // Release.

  /// The items that a tap would release now, in order: the run of one kind at the gate, or a whole connected group.
  ItemList BuildReleaseGroup(int maxCount) const;
  ItemList PeekReleasable(int maxCount) const { return BuildReleaseGroup(maxCount); }
  int CountReleasable() const;
  ItemList ReleaseAllItems(int maxCount);
  /// Nearest the gate first; within a row, the one farthest downstream on the path.
  void SortByGateDistance(ItemList& items) const;
  /// Reveals the hidden items that now lead the box, and those that they pull along.
  void TryRevealMysteryItems();

  // Boosters. Nothing is rearranged while an item is on its way in.

  void ForceRestoreItemToSlot(ZizoVazaItemController& item, int slotIdx, int rearSlotIdx);
  /// With a reason, the item is told of its removal.
  void ForceRemoveSettledItem(ZizoVazaItemController& item, std::optional<ItemRemovalReason> reason = {});
  /// Draws no random number, so asking changes nothing.
  bool CanShuffle() const;
  void ShuffleItems();
  /// Closes the gaps toward the back, and gives the items that changed slot.
  ItemList CompactSlots();

 private:
  struct Band {
    int front;
    int rear;
  };

  bool Admits(ItemColor color, bool covered) const;
  std::optional<Band> FindLongBand(ItemColor color) const;
  bool Owns(const ZizoVazaItemController& item, int slot) const { return GetReservation(slot) == &item; }
  void RegainBand(ZizoVazaItemController& item);
  void RegainSlot(ZizoVazaItemController& item);
  void Settle(ZizoVazaItemController& item);
  void ApplySorting(ZizoVazaItemController& item) const;

  bool TryRevealAllCovered(ItemColor& coverColor);
  void CompleteSet();

  int RowOf(const ZizoVazaItemController& item) const;
  bool AllBlockersCleared(const ZizoVazaItemController& item) const;
  void RevealMysteryChain(ZizoVazaItemController& first);
  void RevealOne(ZizoVazaItemController* item, ItemList& pending);
  ZizoVazaItemController* RowBehind(const ZizoVazaItemController& item) const;

  /// Every item takes its slot in the table that a shuffle has just put in place.
  void CommitShufflePlan();
  /// Points the moved items at their slots in the current table, and lists the items in its order.
  void Retarget(const ItemList& moved);
  void AssignTargetFromPlan(ZizoVazaItemController& item);

  ZizoVazaBoxController& _owner;
  ItemList _items;
  SlotTable _slotReservations;
  bool _isComplete = false;
};

}  // namespace zv
