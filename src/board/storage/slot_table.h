#pragma once

#include <map>
#include <set>
#include <vector>

#include "board/level/level_enums.h"
#include "engine/base/ref.h"

namespace zv {

class ZizoVazaItemController;

using ItemRef = Ref<ZizoVazaItemController>;
using ItemList = std::vector<ItemRef>;

/// A mystery that has not been revealed yet; false for no item.
bool IsHiddenMystery(const ZizoVazaItemController* item);
/// The item's connected group: 0 for none, and for no item.
int ConnectedGroupOf(const ZizoVazaItemController* item);

/// Which item owns each slot of a container, numbered as in `BoxLayout`. An item owns its slot from the moment it is
/// reserved, long before it arrives; a long item owns two. A slot outside the table is free and cannot be taken.
class SlotTable {
 public:
  explicit SlotTable(int slotCount = 0) : _slots(slotCount > 0 ? slotCount : 0) {}

  int Size() const { return static_cast<int>(_slots.size()); }
  bool Has(int slot) const { return slot >= 0 && slot < Size(); }
  ZizoVazaItemController* At(int slot) const { return Has(slot) ? _slots[slot].Get() : nullptr; }
  void Set(int slot, ZizoVazaItemController* item);
  /// Frees the slot if that item owns it.
  void Vacate(int slot, const ZizoVazaItemController& item);
  void Clear() { *this = SlotTable(Size()); }
  /// Empties the table, unless it has that size already.
  void Resize(int slotCount);

  int TakenCount() const;
  /// The owner of the taken slot nearest the gate, or null.
  ZizoVazaItemController* Peak() const;
  ItemColor PeakColor() const;
  /// Each owner once, from the back to the gate.
  ItemList Owners() const;
  /// The slots that `item` owns, the one nearest the gate first.
  std::vector<int> SlotsOf(const ZizoVazaItemController& item) const;
  bool HasItemEntering() const;
  /// Every long item owns two slots, one behind the other.
  bool LongItemsAreWhole() const;

  template <class Predicate>
  bool AnyOwner(Predicate matches) const {
    for (const ItemRef& owner : _slots) {
      if (owner && matches(*owner)) return true;
    }
    return false;
  }

  int LaneCount() const;
  int RowCount() const;
  /// Counted from the gate; 0 for a slot outside the table.
  int RowOf(int slot) const;
  /// The row as items are drawn by it: capped at 2.
  int SortingRowOf(int slot) const;
  /// -1 where there is no slot.
  int SlotAt(int lane, int row) const;
  /// In ascending order.
  std::vector<int> GetSlotsOfRow(int row) const;
  bool RowIsEmpty(int row) const;
  /// An item of that row has an active blocker.
  bool RowIsBlocked(int row) const;
  /// For each connected group's id, the rows that hold its items.
  std::map<int, std::set<int>> RowsByConnectedGroup() const;

 private:
  ItemList _slots;
};

}  // namespace zv
