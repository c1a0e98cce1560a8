#include "board/storage/compaction_plan.h"

#include <algorithm>

#include "play/items/item_controller.h"

namespace zv {
namespace {

struct RowRole {
  /// It stays, and nothing crosses it.
  bool barrier = false;
  /// The connected group that it moves with, or 0.
  int blockId = 0;
};

std::vector<RowRole> FindRowRoles(const SlotTable& slots) {
  std::vector<RowRole> roles(slots.RowCount());
  for (int row = 0; row < slots.RowCount(); ++row) roles[row].barrier = slots.RowIsBlocked(row);

  for (auto [group, rows] : slots.RowsByConnectedGroup()) {
    std::erase_if(rows, [&](int row) { return slots.RowIsBlocked(row); });
    if (rows.empty()) continue;
    bool spansBlockedRow = false;
    for (int row = *rows.begin(); row <= *rows.rbegin(); ++row) spansBlockedRow |= slots.RowIsBlocked(row);
    for (const int row : rows) {
      if (spansBlockedRow) {
        roles[row].barrier = true;
      } else {
        roles[row].blockId = group;
      }
    }
  }
  return roles;
}

/// Compacts one run of rows between barriers. Positions count from its rearmost row.
class Segment {
 public:
  Segment(const SlotTable& old, const std::vector<RowRole>& roles, int rearRow, int length, CompactionPlan& plan)
      : _old(old), _roles(roles), _rearRow(rearRow), _length(length), _plan(plan), _fill(old.LaneCount()) {}

  void CompactRowSegment() {
    for (int position = 0; position < _length; ++position) {
      if (BlockIdAt(position) != 0) {
        const int last = BlockEnd(position);
        MoveBlock(position, last);
        position = last;
      } else {
        for (int lane = 0; lane < _old.LaneCount(); ++lane) MoveItem(lane, position);
      }
    }
  }

 private:
  int SlotAt(int lane, int position) const { return _old.SlotAt(lane, _rearRow - position); }
  int BlockIdAt(int position) const { return _roles[_rearRow - position].blockId; }

  /// Null also for the front half of a long item that has gone with its rear half.
  ZizoVazaItemController* WaitingAt(int lane, int position) const {
    const int slot = SlotAt(lane, position);
    return _carried.contains(slot) ? nullptr : _old.At(slot);
  }

  int BlockEnd(int first) const {
    int last = _length - 1;
    while (BlockIdAt(last) != BlockIdAt(first)) --last;
    return last;
  }

  bool RowFits(int position, int destination) const {
    for (int lane = 0; lane < _old.LaneCount(); ++lane) {
      if (WaitingAt(lane, position) && SlotAt(lane, destination) < 0) return false;
    }
    return true;
  }

  void MoveBlock(int first, int last) {
    int destination = std::min(std::ranges::max(_fill), first);
    if (!RowFits(first, destination)) ++destination;
    for (int position = first; position <= last; ++position) {
      if (_old.RowIsEmpty(_rearRow - position)) continue;
      for (int lane = 0; lane < _old.LaneCount(); ++lane) {
        if (WaitingAt(lane, position)) MoveCell(lane, position, destination);
      }
      ++destination;
    }
    std::ranges::fill(_fill, destination);
  }

  void MoveItem(int lane, int position) {
    const ZizoVazaItemController* item = WaitingAt(lane, position);
    if (!item) return;
    int& fill = _fill[lane];
    if (item->IsLongItem() && (position + 1 == _length || WaitingAt(lane, position + 1) != item)) {
      fill = position + 1;
      return;
    }
    // The rear row of an odd slot count lacks a lane.
    if (SlotAt(lane, fill) < 0) ++fill;
    MoveCell(lane, position, fill++);
    if (item->IsLongItem()) {
      MoveCell(lane, position + 1, fill++);
      _carried.insert(SlotAt(lane, position + 1));
    }
  }

  void MoveCell(int lane, int from, int to) {
    if (from == to) return;
    const ItemRef item(_old.At(SlotAt(lane, from)));
    _plan.slots.Set(SlotAt(lane, from), nullptr);
    _plan.slots.Set(SlotAt(lane, to), item.Get());
    if (std::ranges::count(_plan.moved, item) == 0) _plan.moved.push_back(item);
  }

  const SlotTable& _old;
  const std::vector<RowRole>& _roles;
  int _rearRow;
  int _length;
  CompactionPlan& _plan;
  /// For each lane, the first position that is still free.
  std::vector<int> _fill;
  std::set<int> _carried;
};

}  // namespace

CompactionPlan BuildCompactionPlan(const SlotTable& slots) {
  const std::vector<RowRole> roles = FindRowRoles(slots);
  CompactionPlan plan{slots, {}};
  for (int rearRow = slots.RowCount() - 1; rearRow >= 0;) {
    int length = 0;
    while (length <= rearRow && !roles[rearRow - length].barrier) ++length;
    Segment(slots, roles, rearRow, length, plan).CompactRowSegment();
    rearRow -= length + 1;
  }
  // A long item that reaches out of a group's rows would be torn by the group's move.
  return plan.slots.LongItemsAreWhole() ? plan : CompactionPlan{slots, {}};
}

}  // namespace zv
