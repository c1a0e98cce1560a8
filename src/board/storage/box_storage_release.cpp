// The half of `BoxStorage` that lets items out: the gate order, release groups and the mystery chain.

#include <algorithm>
#include <limits>

#include "board/elements/connected/connected_unit.h"
#include "board/layout/box_layout.h"
#include "board/layout/level_space.h"
#include "board/storage/box_storage.h"
#include "play/containers/box_controller.h"
#include "play/items/item_controller.h"
#include "play/manager/game_play_manager.h"
#include "play/path/path_controller.h"

namespace zv {
namespace {

using Item = ZizoVazaItemController;

/// Items whose depths differ by no more than this stand in one row.
constexpr float kSameRowDepth = 0.01f;

// Depth separates the rows, and flow orders the items within one.
struct GateRank {
  ItemRef item;
  /// Toward the gate, in the box's space.
  float depth;
  /// Along the path, where that passes the gate.
  float flow;
};

/// Zero without a path.
Vec2 PathDirectionNear(Vec3 levelPos) {
  const auto& controller = ZizoVazaGamePlayManager::levelContext->zizoVazaPathController;
  // A zero direction makes each flow 0, and the order within a row then falls to the names.
  if (!controller) return Vec2(0);
  const BakedPath& path = controller->Path();
  return Normalized(Vec2(path.GetDirectionAtDistance(path.FindNearestDistance(levelPos))));
}

std::vector<GateRank> RankAtGate(const ZizoVazaBoxController& box, const ItemList& items) {
  const Vec3 gate = LevelSpace::ToLevel(box.GatePoint().Position());
  const float gateY = box.GatePoint().LocalPosition().y;
  const Vec2 outward = Rotated({0, 1}, BoxLayout::GateAngle(box.GateDir()));
  const Vec2 downstream = PathDirectionNear(gate);

  std::vector<GateRank> ranks;
  for (const ItemRef& item : items) {
    const int slot = item->AssignedSlotIdx();
    // An item with a slot is ranked by that slot and not by its node, which may be elsewhere
    // during an animation.
    const Vec3 position = slot >= 0 ? box.GetSlotLevelPos(slot) : item->GetNode().LocalPosition();
    const float depth = box.Transform().ToLocal(LevelSpace::ToWorld(position)).y;
    // Slides the position straight out to the gate's line, so that depth has no part in flow. With
    // the gate at 2 and the item at -1, it moves 3 outward.
    const Vec2 onGateLine = Vec2(position) + outward * (gateY - depth);
    // Positive lies downstream of the gate and negative upstream.
    ranks.push_back({item, depth, glm::dot(downstream, onGateLine - Vec2(gate))});
  }
  return ranks;
}

bool LeavesFirstInRow(const GateRank& a, const GateRank& b) {
  // The flows are compared exactly, since a tolerance here would break the strict ordering that
  // the sort needs. Names settle ties, so equal flows do not depend on the list's order.
  return a.flow != b.flow ? a.flow > b.flow : a.item->GetNode().Name() < b.item->GetNode().Name();
}

bool IsHeldBack(const Item& item) { return IsHiddenMystery(&item) || item.IsBlockerActive(); }

/// The items from the leader on that are of its kind and free to go.
ItemList LeadingRun(const ItemList& sorted, int maxCount) {
  const Item& leader = *sorted.front();
  ItemList run;
  for (const ItemRef& item : sorted) {
    // The run breaks off here and does not skip: an item that cannot go also holds those behind
    // it. Kinds red, red, blue, red release two. A connected item ends the run because its group
    // may not be split.
    if (std::ssize(run) == maxCount || IsHeldBack(*item) || ConnectedGroupOf(item.Get()) != 0) break;
    if (item->Color() != leader.Color() || item->IsCovered() != leader.IsCovered()) break;
    run.push_back(item);
  }
  return run;
}

/// A connected group leaves whole or not at all.
ItemList WholeGroup(ItemList sorted, int groupId, int maxCount) {
  std::erase_if(sorted, [groupId](const ItemRef& item) { return ConnectedGroupOf(item.Get()) != groupId; });
  // A group of three with room for two gives an empty list.
  return ConnectedUnit::IsGroupBlocked(groupId, sorted) || std::ssize(sorted) > maxCount ? ItemList{} : sorted;
}

}  // namespace

void BoxStorage::SortByGateDistance(ItemList& items) const {
  if (items.size() < 2) return;
  std::vector<GateRank> ranks = RankAtGate(_owner, items);
  // Sorted by plain depth first, because "same row within a tolerance" is not a transitive order
  // and could not be part of one comparison.
  std::ranges::stable_sort(ranks, std::greater{}, &GateRank::depth);
  for (auto row = ranks.begin(); row != ranks.end();) {
    // Each depth is measured against the first of its row, not its neighbour, so small steps
    // cannot stretch a row. Depths 1, 0.995 and 0.989 give two rows: the third is 0.011 below the
    // first.
    const auto nextRow =
        std::find_if(row, ranks.end(), [&](const GateRank& rank) { return row->depth - rank.depth > kSameRowDepth; });
    std::stable_sort(row, nextRow, LeavesFirstInRow);
    row = nextRow;
  }
  std::ranges::transform(ranks, items.begin(), &GateRank::item);
}

ItemList BoxStorage::BuildReleaseGroup(int maxCount) const {
  if (maxCount <= 0 || _items.empty() || _owner.IsLocked()) return {};
  ItemList sorted = _items;
  SortByGateDistance(sorted);
  // An item held back at the front closes the whole box, even if others behind it could go.
  if (IsHeldBack(*sorted.front())) return {};
  const int groupId = ConnectedGroupOf(sorted.front().Get());
  return groupId == 0 ? LeadingRun(sorted, maxCount) : WholeGroup(sorted, groupId, maxCount);
}

int BoxStorage::CountReleasable() const {
  return static_cast<int>(BuildReleaseGroup(std::numeric_limits<int>::max()).size());
}

ItemList BoxStorage::ReleaseAllItems(int maxCount) {
  // The group is fixed before anything leaves, so an item revealed during the release does not
  // join it.
  ItemList group = BuildReleaseGroup(maxCount);
  if (group.empty()) return {};
  for (const ItemRef& item : group) {
    std::erase(_items, item);
    item->UnassignFromBox();
    // Called after each removal, because each one may clear the row in front of a hidden item.
    TryRevealMysteryItems();
  }
  if (_items.empty()) _isComplete = false;
  _owner.NotifyStateChanged();
  _owner.NotifyPostRelease();
  return group;
}

int BoxStorage::RowOf(const Item& item) const { return _slotReservations.RowOf(item.AssignedSlotIdx()); }

void BoxStorage::TryRevealMysteryItems() {
  // A copy keeps the loop valid while reveals raise events. The hidden state is read anew for each
  // item, since an earlier chain may have revealed it already.
  for (const ItemRef& item : ItemList(_items)) {
    if (IsHiddenMystery(item.Get()) && AllBlockersCleared(*item)) RevealMysteryChain(*item);
  }
}

bool BoxStorage::AllBlockersCleared(const Item& item) const {
  // Only rows nearer the gate block. An item in row 1 waits for row 0, but not for its neighbour
  // in row 1.
  return std::ranges::none_of(_items, [&](const ItemRef& other) { return RowOf(*other) < RowOf(item); });
}

void BoxStorage::RevealMysteryChain(Item& first) {
  ItemList pending;
  RevealOne(&first, pending);
  // The list grows while it is read, so it is walked by index. It comes to an end because
  // RevealOne adds only items that were still hidden.
  for (std::size_t next = 0; next < pending.size(); ++next) {
    const Item& revealed = *pending[next];
    if (const int groupId = ConnectedGroupOf(&revealed); groupId != 0) {
      for (const ItemRef& item : ItemList(_items)) {
        if (ConnectedGroupOf(item.Get()) == groupId) RevealOne(item.Get(), pending);
      }
    }
    // The link reaches one row back. The item found there is added to the list and can pull the
    // next one along in turn.
    if (revealed.MysteryLinkBack()) RevealOne(RowBehind(revealed), pending);
  }
}

void BoxStorage::RevealOne(Item* item, ItemList& pending) {
  if (!IsHiddenMystery(item)) return;
  item->RevealMystery();
  _owner.OnMysteryRevealed.Emit(*item);
  pending.emplace_back(item);
}

Item* BoxStorage::RowBehind(const Item& item) const {
  // A long item's rear slot is its farthest one, and starting from its front would find the item
  // itself.
  const int lastSlot = item.AssignedRearSlotIdx() >= 0 ? item.AssignedRearSlotIdx() : item.AssignedSlotIdx();
  // Slot numbers fall toward the back by one lane count per row: with two lanes, slot 3 lies
  // behind slot 5.
  return GetReservation(lastSlot - _slotReservations.LaneCount());
}

}  // namespace zv
