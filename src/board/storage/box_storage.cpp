/*
 * Keeps two records of a box in step: the slot table, which also counts items still on their way,
 * and the list of items that have settled. An item normally reserves first and joins the list in
 * OnItemArrived, which then tests for completion; direct placement does both at once without that
 * test. Shuffling and compaction swap in a new table and only then point the items at it, and they
 * wait until no item is inbound. The owner hears of such changes through NotifyStateChanged.
 */
#include "board/storage/box_storage.h"

#include <algorithm>

#include "board/config/zizo_vaza_config.h"
#include "board/elements/color_holder/custom_color_holder.h"
#include "board/layout/box_layout.h"
#include "board/level/played_level.h"
#include "board/storage/compaction_plan.h"
#include "board/storage/shuffle_plan.h"
#include "core/config/config_service.h"
#include "engine/base/random.h"
#include "play/containers/box_controller.h"
#include "play/items/item_controller.h"
#include "play/manager/game_play_manager.h"
#include "ui/audio/audio_utils.h"
#include "ui/haptics/vibration_helper.h"

namespace zv {

using Item = ZizoVazaItemController;

void BoxStorage::Reset() {
  _items.clear();
  _slotReservations.Clear();
  _isComplete = false;
}

int BoxStorage::PhysicalOccupiedSlots() const {
  int slots = 0;
  for (const ItemRef& item : _items) slots += item->IsLongItem() ? 2 : 1;
  return slots;
}

Item* BoxStorage::PeakItem_Inbox() const {
  for (int position = ItemCount() - 1; position >= 0; --position) {
    if (GetReservation(position)) return _items[position].Get();
  }
  return nullptr;
}

bool BoxStorage::TopIsCovered() const {
  const Item* peak = PeakItem();
  return peak && peak->IsCovered();
}

bool BoxStorage::IsUniform() const {
  // The peak sets the measure for the rest. A table without owners has nobody to differ, so it
  // counts as uniform.
  return !_slotReservations.AnyOwner([color = PeakColor(), covered = TopIsCovered()](const Item& item) {
    return item.Color() != color || item.IsCovered() != covered;
  });
}

bool BoxStorage::HoldsOnlyClearable() const {
  // The peak is asked for first because an empty table also has no owner that fails the test.
  return PeakItem() && !_slotReservations.AnyOwner([](const Item& item) { return !item.IsClearable(); });
}

bool BoxStorage::HasInboundItem() const {
  return _slotReservations.AnyOwner([](const Item& item) { return item.State() != ItemState::InBox; });
}

// Entry.

bool BoxStorage::Admits(ItemColor color, bool covered) const {
  if (_isComplete || _owner.IsLocked()) return false;
  // None means that no colour is imposed. A holder locked to a colour turns away covered items
  // even when their colour matches, and it does so even while empty.
  const ItemColor held = _owner.IsCustomColorBox() ? _owner.CustomColorHolderRef()->LockedColor() : ItemColor::None;
  if (held != ItemColor::None && (covered || color != held)) return false;
  const Item* peak = PeakItem();
  // A box without a peak takes whatever has passed the tests above. The peak may still be
  // travelling, so the first reservation already decides what can follow.
  return !peak || (peak->Color() == color && peak->IsCovered() == covered && !peak->IsEntryBlocked());
}

bool BoxStorage::CanAccept(ItemColor color, bool covered) const {
  return ReservedCount() < _slotReservations.Size() && Admits(color, covered);
}

bool BoxStorage::CanAcceptLong(ItemColor color, bool covered) const {
  return Admits(color, covered) && FindLongBand(color);
}

bool BoxStorage::TryReserveEmptySlot(Item& item, int& slotIdx) {
  for (int slot = 0; slot < _slotReservations.Size(); ++slot) {
    const Item* beside = GetReservation(BoxLayout::PartnerSlot(slot, _slotReservations.Size()));
    // A free slot is also passed over when its partner in the row belongs to a long item, since
    // only another long item may stand there.
    if (GetReservation(slot) || (beside && beside->IsLongItem())) continue;
    // Only the table learns of the reservation here. The item itself is told by a separate
    // AssignTarget, as RegainSlot does.
    _slotReservations.Set(slot, &item);
    slotIdx = slot;
    _owner.NotifyStateChanged();
    return true;
  }
  slotIdx = -1;
  return false;
}

std::optional<BoxStorage::Band> BoxStorage::FindLongBand(ItemColor color) const {
  const SlotTable& slots = _slotReservations;
  // Rows are numbered from the gate, so the search starts at the back. With four rows it tries
  // rows 2 and 3, then 1 and 2, then 0 and 1, with lane 0 before lane 1 each time.
  for (int rearRow = slots.RowCount() - 1; rearRow >= 1; --rearRow) {
    for (const int lane : {0, 1}) {
      const Band band{slots.SlotAt(lane, rearRow - 1), slots.SlotAt(lane, rearRow)};
      if (band.front < 0 || band.rear < 0 || slots.At(band.front) || slots.At(band.rear)) continue;
      const Item* beside = slots.At(slots.SlotAt(1 - lane, rearRow - 1));
      // Both neighbouring slots must have the same owner or none. This rejects a single item
      // beside either half, and a long neighbour that is shifted by one row.
      if (beside != slots.At(slots.SlotAt(1 - lane, rearRow))) continue;
      if (!beside || (beside->IsLongItem() && beside->Color() == color)) return band;
    }
  }
  return std::nullopt;
}

bool BoxStorage::TryReserveLongBand(Item& longItem, int& front, int& rear) {
  const std::optional<Band> band = FindLongBand(longItem.Color());
  // On failure both slots are -1 and the table is untouched; RegainBand passes those values
  // straight on to AssignTarget.
  front = band ? band->front : -1;
  rear = band ? band->rear : -1;
  if (!band) return false;
  _slotReservations.Set(front, &longItem);
  _slotReservations.Set(rear, &longItem);
  _owner.NotifyStateChanged();
  return true;
}

void BoxStorage::ClearReservation(int slotIdx) {
  if (!_slotReservations.Has(slotIdx)) return;
  _slotReservations.Set(slotIdx, nullptr);
  _owner.NotifyStateChanged();
}

void BoxStorage::OnItemArrived(Item& item) {
  if (item.IsLongItem()) {
    // Losing either half is enough to search anew, because a long item needs two joined slots.
    if (!Owns(item, item.AssignedSlotIdx()) || !Owns(item, item.AssignedRearSlotIdx())) RegainBand(item);
  } else if (!Owns(item, item.AssignedSlotIdx())) {
    RegainSlot(item);
  }
  // The item has to join the list before CheckCompletion, which counts settled items only: the one
  // that fills the last slot completes the box.
  Settle(item);
  item.SetState(ItemState::InBox);
  _owner.NotifyStateChanged();
  _owner.OnArrived.Emit(_owner);
  CheckCompletion();
}

void BoxStorage::RegainBand(Item& item) {
  item.UnassignFromBox();
  Band band{};
  TryReserveLongBand(item, band.front, band.rear);
  // Even without a band it belongs to this box, or the win test would never count it.
  item.AssignTarget(_owner, band.front, band.rear);
}

void BoxStorage::RegainSlot(Item& item) {
  int slot = -1;
  if (TryReserveEmptySlot(item, slot)) {
    item.AssignTarget(_owner, slot);
    // The item has travelled to its old slot, so its node must be moved to the new one.
    item.GetNode().SetLocalPosition(Vec2(_owner.GetSlotLevelPos(slot) + _owner.GetSpawnOffset()));
  } else {
    item.AssignTarget(_owner, item.AssignedSlotIdx());
    _slotReservations.Set(item.AssignedSlotIdx(), &item);
  }
}

void BoxStorage::PlaceItemDirectlyLong(Item& item, int front, int rear) {
  // The target comes before Settle, which reads the item's slot to sort it.
  item.AssignTarget(_owner, front, rear);
  _slotReservations.Set(front, &item);
  _slotReservations.Set(rear, &item);
  Settle(item);
  _owner.NotifyStateChanged();
}

void BoxStorage::Settle(Item& item) {
  _items.emplace_back(item);
  item.SetBoxFacing(_owner.GateDir());
  ApplySorting(item);
}

void BoxStorage::ApplySorting(Item& item) const {
  item.SetSorting({}, _slotReservations.SortingRowOf(item.AssignedSlotIdx()));
}

// Completion.

void BoxStorage::CheckCompletion() {
  if (_isComplete || _owner.IsExtraHolder() || _owner.IsLocked()) return;
  // Reserved slots do not count, so a box whose last item is still on its way stays open. Two long
  // items fill a box of four.
  if (PhysicalOccupiedSlots() < _slotReservations.Size()) return;
  if (ItemColor coverColor{}; TryRevealAllCovered(coverColor)) {
    // The second pass judges the same full box by the colours under the covers. It relies on
    // RevealCover ending IsCovered at once, or the two would call each other without end.
    CheckCompletion();
    // The second pass may have completed the box or emptied it. The towel report is for a box that
    // is neither.
    if (!_isComplete && !_items.empty()) _owner.NotifyTowelSetCompleted(coverColor);
  } else if (IsCompleteByColor()) {
    CompleteSet();
  }
}

bool BoxStorage::IsCompleteByColor() const {
  return std::ranges::all_of(_items, [this](const ItemRef& item) {
    // A hidden mystery or a cover stops completion even if the colour beneath matches.
    return !IsHiddenMystery(item.Get()) && !item->IsCovered() && item->Color() == _items.front()->Color();
  });
}

bool BoxStorage::IsCompleteByColor(ItemColor color) const {
  // Unlike the overload without a colour, this one ignores covers and hidden mysteries. An empty
  // box passes for any colour except None.
  return color != ItemColor::None &&
         std::ranges::all_of(_items, [color](const ItemRef& item) { return item->Color() == color; });
}

bool BoxStorage::TryRevealAllCovered(ItemColor& coverColor) {
  const ItemColor color = _items.empty() ? ItemColor::None : _items.front()->CoverColor();
  const auto wearsIt = [color](const ItemRef& item) { return item->IsCovered() && item->CoverColor() == color; };
  // The first item's cover sets the colour. One item without a cover, or with another colour of
  // cover, leaves the whole set on.
  if (color == ItemColor::None || !std::ranges::all_of(_items, wearsIt)) return false;
  // The loop runs over a copy, so a reveal that changes the list cannot upset it. Row 0 comes off
  // at once and row 2 after 0.2 seconds.
  for (const ItemRef& item : ItemList(_items))
    item->RevealCover(RevealRowDelaySeconds * static_cast<float>(RowOf(*item)));
  coverColor = color;
  return true;
}

void BoxStorage::CompleteSet() {
  const bool clearable = HoldsOnlyClearable();
  // Set before the level and the owner are told, so that whatever they run already sees the
  // result. A clearable set leaves it false, and Admits does not close the box.
  _isComplete = !clearable;
  if (ZizoVazaGamePlayManager::RemoveItemFromUndo) {
    for (const ItemRef& item : _items) ZizoVazaGamePlayManager::RemoveItemFromUndo(*item);
  }
  PlayedLevel().UpdateBoxCompleted();
  VibrationHelper::Vibrate(VibrationType::BOX_COMPLETE);
  if (const auto* config = ConfigService::Find<ZizoVazaConfig>(); config && !_items.empty())
    AudioUtils::PlaySound(config->GetAnimalSfx_Finish(_items.front()->Color())).Forget();
  if (clearable) {
    _owner.FireClearableSetEvents();
  } else {
    _owner.PlayCompleteShakeSequence();
  }
}

// Boosters.

void BoxStorage::ForceRestoreItemToSlot(Item& item, int slotIdx, int rearSlotIdx) {
  if (!_slotReservations.Has(slotIdx)) return;
  if (!_owner.IsExpandableHolder()) item.PlayWaterDisappear();
  PlaceItemDirectlyLong(item, slotIdx, rearSlotIdx);
}

void BoxStorage::ForceRemoveSettledItem(Item& item, std::optional<ItemRemovalReason> reason) {
  std::erase(_items, &item);
  if (_owner.IsExpandableHolder()) item.PlayWaterDisappear();
  // Detached before the notice goes out, so that a listener finds the item no longer in the box.
  item.UnassignFromBox();
  if (reason) item.NotifyRemoved(*reason);
  // Admits refuses a complete box, so an emptied one has to be opened again.
  if (_items.empty()) _isComplete = false;
  _owner.NotifyStateChanged();
}

bool BoxStorage::CanShuffle() const { return !HasInboundItem() && TryBuildShufflePlan(_slotReservations, nullptr); }

void BoxStorage::ShuffleItems() {
  if (HasInboundItem()) return;
  std::optional<SlotTable> plan = TryBuildShufflePlan(_slotReservations, &Random::Shared());
  if (!plan) return;
  _slotReservations = std::move(*plan);
  CommitShufflePlan();
}

void BoxStorage::CommitShufflePlan() {
  Retarget(_slotReservations.Owners());
  // Revealing comes before the completion test, which fails as long as any item is a hidden
  // mystery.
  TryRevealMysteryItems();
  // A shuffle can line up a full box.
  CheckCompletion();
  _owner.NotifyStateChanged();
}

ItemList BoxStorage::CompactSlots() {
  if (HasInboundItem()) return {};
  CompactionPlan plan = BuildCompactionPlan(_slotReservations);
  if (plan.moved.empty()) return {};
  // The new table must be in place before Retarget, which looks up the slots in it.
  _slotReservations = std::move(plan.slots);
  Retarget(plan.moved);
  _owner.NotifyStateChanged();
  return plan.moved;
}

void BoxStorage::Retarget(const ItemList& moved) {
  for (const ItemRef& item : moved) AssignTargetFromPlan(*item);

  // The owners all enter the settled list, so this is correct only while none is inbound; both
  // callers make sure of that first. Items without a slot go to the end: settled first, second,
  // third with owners second, first become second, first, third.
  ItemList items = _slotReservations.Owners();
  for (const ItemRef& item : _items) {
    const bool hasNoSlot = std::ranges::count(items, item) == 0;
    if (hasNoSlot) items.push_back(item);
  }
  _items = std::move(items);
}

void BoxStorage::AssignTargetFromPlan(Item& item) {
  const std::vector<int> slots = _slotReservations.SlotsOf(item);
  // Its old slots have other owners by now, so it must not try to free them.
  item.ClearAssignedTarget();
  // The item must own at least one slot in the new table, as front() needs one. A single item gets
  // -1 for its rear.
  item.AssignTarget(_owner, slots.front(), slots.size() > 1 ? slots.back() : -1);
  ApplySorting(item);
}

}  // namespace zv
