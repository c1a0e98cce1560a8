/*
 * Stores one owner per slot in a flat list and leaves all lane and row arithmetic to `BoxLayout`,
 * which needs the table's size each time. Higher slot numbers lie nearer the gate, and the scans
 * rely on that for their order. A long item is simply the same pointer in two slots, so counts of
 * slots and counts of items differ.
 */
#include "board/storage/slot_table.h"

#include <algorithm>

#include "board/layout/box_layout.h"
#include "play/items/item_controller.h"

namespace zv {
namespace {

constexpr int kLastSortingRow = 2;

}  // namespace

bool IsHiddenMystery(const ZizoVazaItemController* item) { return item && item->IsMysteryHidden(); }

int ConnectedGroupOf(const ZizoVazaItemController* item) { return item ? item->ConnectedGroupId() : 0; }

void SlotTable::Set(int slot, ZizoVazaItemController* item) {
  // Replaces the current owner without asking; null frees the slot, and an index outside the table
  // is ignored.
  if (Has(slot)) _slots[slot] = Ref(item);
}

void SlotTable::Vacate(int slot, const ZizoVazaItemController& item) {
  // The slot may have passed to another item by now, whose claim must survive.
  if (At(slot) == &item) Set(slot, nullptr);
}

void SlotTable::Resize(int slotCount) {
  if (slotCount != Size()) *this = SlotTable(slotCount);
}

int SlotTable::TakenCount() const {
  // Counts slots, so a long item adds two.
  return static_cast<int>(std::ranges::count_if(_slots, [](const ItemRef& owner) { return owner.Get() != nullptr; }));
}

ZizoVazaItemController* SlotTable::Peak() const {
  for (int slot = Size() - 1; slot >= 0; --slot) {
    if (_slots[slot]) return _slots[slot].Get();
  }
  return nullptr;
}

ItemColor SlotTable::PeakColor() const {
  const ZizoVazaItemController* peak = Peak();
  return peak ? peak->Color() : ItemColor::None;
}

ItemList SlotTable::Owners() const {
  ItemList owners;
  for (const ItemRef& owner : _slots) {
    // The second slot of a long item is skipped here.
    if (owner && std::ranges::count(owners, owner) == 0) owners.push_back(owner);
  }
  return owners;
}

std::vector<int> SlotTable::SlotsOf(const ZizoVazaItemController& item) const {
  std::vector<int> slots;
  for (int slot = Size() - 1; slot >= 0; --slot) {
    if (At(slot) == &item) slots.push_back(slot);
  }
  return slots;
}

bool SlotTable::HasItemEntering() const {
  return AnyOwner([](const ZizoVazaItemController& item) { return item.State() == ItemState::Entering; });
}

bool SlotTable::LongItemsAreWhole() const {
  return !AnyOwner([this](const ZizoVazaItemController& item) {
    if (!item.IsLongItem()) return false;
    const std::vector<int> slots = SlotsOf(item);
    // With two lanes, slots 4 and 2 differ by 2 and are whole, while 3 and 2 lie side by side and
    // are not. The size test comes first because a torn item may own one slot, leaving no
    // `slots[1]`.
    return slots.size() != 2 || slots[0] - slots[1] != LaneCount();
  });
}

int SlotTable::LaneCount() const { return BoxLayout::InnerDim(Size()); }

int SlotTable::RowCount() const { return BoxLayout::RowCount(Size()); }

int SlotTable::RowOf(int slot) const { return BoxLayout::RowFromGate(slot, Size()); }

int SlotTable::SortingRowOf(int slot) const { return std::min(RowOf(slot), kLastSortingRow); }

int SlotTable::SlotAt(int lane, int row) const { return BoxLayout::GridToSlot(lane, row, Size()); }

std::vector<int> SlotTable::GetSlotsOfRow(int row) const {
  std::vector<int> slots;
  // Within a row the higher lane has the lower slot number, so counting down gives ascending
  // slots. A rear row that lacks a lane yields fewer.
  for (int lane = LaneCount() - 1; lane >= 0; --lane) {
    if (const int slot = SlotAt(lane, row); slot >= 0) slots.push_back(slot);
  }
  return slots;
}

bool SlotTable::RowIsEmpty(int row) const {
  return std::ranges::none_of(GetSlotsOfRow(row), [this](int slot) { return At(slot) != nullptr; });
}

bool SlotTable::RowIsBlocked(int row) const {
  return std::ranges::any_of(GetSlotsOfRow(row), [this](int slot) { return At(slot) && At(slot)->IsBlockerActive(); });
}

std::map<int, std::set<int>> SlotTable::RowsByConnectedGroup() const {
  std::map<int, std::set<int>> rows;
  for (int slot = 0; slot < Size(); ++slot) {
    // Group 0 means no group and is left out. The sets are sorted, so callers can read a group's
    // first and last row from their ends.
    if (const int group = ConnectedGroupOf(At(slot)); group != 0) rows[group].insert(RowOf(slot));
  }
  return rows;
}

}  // namespace zv
