/*
 * Chooses what the magnet takes: a whole group of items alike in colour, routing kind and cover.
 * Active items are filtered to those still in play and sorted into groups; an uncovered group
 * qualifies if nothing blocks it and its slots fill whole boxes, a covered one if its covers can
 * be peeled. Choose prefers groups on the path, then those leading full boxes, then the other
 * candidates, and draws at random within the first choice that is not empty.
 */
#include "play/manager/magnet_targets.h"

#include "board/builder/level_builder.h"
#include "engine/base/random.h"
#include "play/containers/box_controller.h"
#include "play/items/item_controller.h"

namespace zv {
namespace {

using Groups = std::vector<ItemGroup>;

bool Contains(const Groups& groups, ItemGroup group) { return std::ranges::find(groups, group) != groups.end(); }

Groups DistinctGroupsOf(const ItemList& items) {
  Groups groups;
  for (const ItemRef& item : items) {
    if (const ItemGroup group = ItemGroup::Of(*item); !Contains(groups, group)) groups.push_back(group);
  }
  return groups;
}

Groups Among(Groups groups, const Groups& allowed) {
  std::erase_if(groups, [&](ItemGroup group) { return !Contains(allowed, group); });
  return groups;
}

}  // namespace

ItemGroup ItemGroup::Of(const ZizoVazaItemController& item) {
  return {item.Color(), item.RoutesAsExpandable(), item.IsCovered()};
}

ItemList MagnetTargets::CountedItems() const {
  ItemList items = _builder.ActiveItems();
  std::erase_if(items, [](const ItemRef& item) {
    return !item || item->State() == ItemState::Done || (item->AssignedBox() && item->AssignedBox()->IsComplete());
  });
  return items;
}

ItemList MagnetTargets::ItemsOf(ItemGroup group) const {
  ItemList items = CountedItems();
  std::erase_if(items, [group](const ItemRef& item) { return ItemGroup::Of(*item) != group; });
  return items;
}

int MagnetTargets::SlotCountOf(const ItemList& items) {
  int slots = 0;
  for (const ItemRef& item : items) slots += item->IsLongItem() ? 2 : 1;
  return slots;
}

bool MagnetTargets::IsColorSuckable(ItemGroup group) const {
  // One item in a blocked box rules out the whole group, wherever its other items are.
  if (IsHeldByBlockedBox(group)) return false;
  if (group.covered) {
    // A cover flight peels every cover of this colour, whichever way the items under them route.
    ItemList covers = CountedItems();
    std::erase_if(covers, [group](const ItemRef& item) { return !item->IsCovered() || item->Color() != group.color; });
    return !covers.empty() && std::ranges::none_of(covers, &ZizoVazaItemController::IsCoverPeelBlocked);
  }
  const ItemList items = ItemsOf(group);
  if (items.empty() || IsHiddenUnderCover(group) ||
      std::ranges::any_of(items, &ZizoVazaItemController::IsMagnetSuckBlocked)) {
    return false;
  }

  const int slots = SlotCountOf(items);
  int poolSlots = 0;
  const bool fillsWholeBoxes =
      group.expandable ? IsValidExpandableSlotCount(group.color, slots, poolSlots) : slots % kSetSize == 0;
  // Both must hold: with a set size of 4, one long and two short items fill 4 slots but are
  // refused for the odd number of long ones.
  return fillsWholeBoxes && std::ranges::count_if(items, &ZizoVazaItemController::IsLongItem) % 2 == 0;
}

bool MagnetTargets::IsHeldByBlockedBox(ItemGroup group) const {
  return std::ranges::any_of(_builder.Boxes(), [group](const auto& box) {
    return box->IsBoosterBlocked() && Contains(DistinctGroupsOf(box->Items()), group);
  });
}

// Covered items form a different group, so without this test the visible ones could pass the slot
// count while more of their colour lie under covers.
bool MagnetTargets::IsHiddenUnderCover(ItemGroup group) const {
  return std::ranges::any_of(CountedItems(), [group](const ItemRef& item) {
    return item->IsCovered() && item->CoveredRealColor() == group.color && item->IsExpandableItem() == group.expandable;
  });
}

// The first holder showing the colour decides alone; otherwise the first empty holder whose size
// divides the count is taken. For 6 slots and empty holders of 4 and 3, 6 % 4 leaves 2 and 6 % 3
// leaves 0, so `poolSlots` becomes 3. With neither kind of holder the count is accepted and
// `poolSlots` stays 0.
bool MagnetTargets::IsValidExpandableSlotCount(ItemColor color, int slots, int& poolSlots) const {
  const auto fits = [slots](int size) { return size > 0 && slots % size == 0; };
  poolSlots = 0;
  std::vector<int> emptySizes;
  for (const auto& box : _builder.Boxes()) {
    if (!box->IsExpandableHolder()) continue;
    if (box->PeakColor() == color) {
      poolSlots = box->MaxSlots();
      return fits(poolSlots);
    }
    if (box->IsEmpty()) emptySizes.push_back(box->MaxSlots());
  }
  if (emptySizes.empty()) return true;
  const auto size = std::ranges::find_if(emptySizes, fits);
  if (size == emptySizes.end()) return false;
  poolSlots = *size;
  return true;
}

int MagnetTargets::BoxCountFor(ItemGroup group, int slots) const {
  int setSize = kSetSize;
  // Called for the size alone. It may come back as 0, which gives one box; 6 slots with a size of
  // 3 give two.
  if (group.expandable) IsValidExpandableSlotCount(group.color, slots, setSize);
  return setSize < 1 ? 1 : std::max(1, slots / setSize);
}

std::vector<ItemGroup> MagnetTargets::Candidates() const {
  Groups groups = DistinctGroupsOf(CountedItems());
  std::erase_if(groups, [this](ItemGroup group) { return !IsColorSuckable(group); });
  return groups;
}

// Boxes led by the same group add it again, which raises its chance in Choose: red, red, blue
// gives red two in three.
std::vector<ItemGroup> MagnetTargets::GroupsLeadingFullBoxes() const {
  Groups groups;
  for (const auto& box : _builder.Boxes()) {
    if (box->IsComplete() || box->IsLocked() || box->OccupiedSlotsPhysical() != box->MaxSlots()) continue;
    if (const ItemList leading = box->PeekReleasable(1); !leading.empty()) groups.push_back(ItemGroup::Of(*leading[0]));
  }
  return groups;
}

std::optional<ItemGroup> MagnetTargets::Choose() const {
  const Groups candidates = Candidates();
  if (candidates.empty()) return std::nullopt;

  ItemList onPath = CountedItems();
  std::erase_if(onPath, [](const ItemRef& item) { return !item->IsOnPath(); });
  Groups choice = Among(DistinctGroupsOf(onPath), candidates);
  if (choice.empty()) choice = Among(GroupsLeadingFullBoxes(), candidates);
  if (choice.empty()) choice = candidates;
  return choice[Random::Shared().Range(0, static_cast<int>(choice.size()))];
}

}  // namespace zv
