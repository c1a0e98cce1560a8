/*
 * Keeps one rope visual per connected group of a box and rebuilds it from the items' current
 * slots. Nothing about membership is stored here: groups and rows are derived afresh from the
 * box's settled items on each call, and only the map from group id to visual persists. Refreshing
 * spawns or updates a visual, while releasing plays a break before the pool gets it back. A magnet
 * removal takes two steps, a plan made while the items are still in the box and its application
 * once they are gone.
 */
#include "play/containers/connected_group_ropes.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/builder/pool_key.h"
#include "board/elements/connected/connected_unit_model.h"
#include "board/elements/element_parts.h"
#include "board/layout/box_layout.h"
#include "board/models/item_model.h"
#include "board/models/long_item_model.h"
#include "core/pool/pool_service.h"
#include "engine/base/log.h"
#include "play/containers/box_controller.h"
#include "play/items/item_controller.h"

namespace zv {

namespace {

constexpr const char* kRopeKey = ZizoVazaPoolKey::ElementModel::ConnectedUnit;

/// The settled items of each group.
std::map<int, ItemList> GroupsOf(const ZizoVazaBoxController& box) {
  std::map<int, ItemList> groups;
  for (const ItemRef& item : box.Items()) {
    if (item && item->ConnectedGroupId() > 0) groups[item->ConnectedGroupId()].push_back(item);
  }
  return groups;
}

/// Those of them that have a slot, by row from the gate.
std::map<int, ItemList> RowsOf(const ZizoVazaBoxController& box, const ItemList& group) {
  // The map's key order matters: callers walk the rows from the gate inwards. Items without a
  // slot, marked by a negative index, are left out.
  std::map<int, ItemList> rows;
  for (const ItemRef& item : group) {
    const int slot = item->AssignedSlotIdx();
    if (slot >= 0) rows[BoxLayout::RowFromGate(slot, box.MaxSlots())].push_back(item);
  }
  return rows;
}

Node& TiedBodyOf(const ZizoVazaItemController& item) {
  // A long item is tied at its rear body. An item without a model falls back to its own node.
  if (const auto* longModel = dynamic_cast<ZizoVazaLongItemModel*>(item.Model())) return longModel->BodyRear();
  return item.Model() ? item.Model()->Body() : item.GetNode();
}

void ReturnToPool(const Ref<ConnectedUnitModel>& model) {
  if (!model) return;
  model->ResetForPool();
  PoolService::Despawn(kRopeKey, model->GetNode());
}

}  // namespace

void ConnectedGroupRopes::RefreshConnectedGroupModel(int groupId) {
  if (groupId <= 0) return;
  std::vector<ConnectedUnitModel::Row> rowBodies;
  // An unknown group yields an empty list here, hence no rows, and its visual is returned below.
  for (const auto& [row, items] : RowsOf(_box, GroupsOf(_box)[groupId])) {
    rowBodies.emplace_back();
    for (const ItemRef& item : items) rowBodies.back().emplace_back(TiedBodyOf(*item));
  }
  if (rowBodies.empty()) return Return(groupId);

  // This creates an empty entry for a new group. If spawning fails the entry stays null, so the
  // next refresh tries again; the other methods check for null.
  Ref<ConnectedUnitModel>& model = _connectedGroupModels[groupId];
  if (!model) {
    SpawnComplaints complaints = SpawnComplaints::Loud("ZizoVaza", kRopeKey);
    complaints.advice = kRegisterTemplateAdvice;
    if (Node* node = SpawnElementNode(kRopeKey, _box.GetNode(), complaints)) {
      model = Ref(node->SetActive(false).Get<ConnectedUnitModel>());
      if (!model) {
        Log::Error(fmt::format("[ZizoVaza] Đối tượng spawn cho '{}' không có ConnectedUnitModel — kiểm tra template.",
                               kRopeKey));
      }
    }
  }
  if (model) model->Apply(std::move(rowBodies));
}

void ConnectedGroupRopes::RefreshConnectedGroupsAfterUndo() {
  for (const auto& [groupId, items] : GroupsOf(_box)) {
    // GroupsOf has built its own lists, so clearing an item's group does not disturb the loop.
    items.size() > 1 ? RefreshConnectedGroupModel(groupId) : items.front()->ClearConnectedGroup();
  }
}

void ConnectedGroupRopes::PlanConnectedMagnetRemoval(const ItemList& removing,
                                                     std::vector<ConnectedMagnetPlan>& plans) const {
  const auto isRemoved = [&](const ItemRef& item) { return std::ranges::count(removing, item) > 0; };
  for (const auto& [groupId, group] : GroupsOf(_box)) {
    ConnectedMagnetPlan plan{.Box = _box, .GroupId = groupId};
    bool losesItems = false;
    // Counts only the rows that the group occupies, not those of the box. For a group in rows 2, 3
    // and 5 that loses all of row 3, the broken index is 1 and two rows remain.
    int position = 0;
    for (const auto& [row, items] : RowsOf(_box, group)) {
      losesItems |= std::ranges::any_of(items, isRemoved);
      // A row breaks only when all its items go; losing one of two merely marks the group as
      // affected.
      if (std::ranges::all_of(items, isRemoved)) plan.BrokenRopeIndices.push_back(position);
      ++position;
    }
    plan.RemainingRows = position - static_cast<int>(plan.BrokenRopeIndices.size());
    if (losesItems) plans.push_back(std::move(plan));
  }
}

void ConnectedGroupRopes::ApplyConnectedMagnetRemoval(const ConnectedMagnetPlan& plan) {
  // A rope needs two rows to span. With fewer left, the remaining items leave the group and the
  // rope breaks entirely.
  if (plan.RemainingRows >= 2) {
    // The break uses positions from the old rows, so it must come before the refresh applies the
    // new ones.
    if (ConnectedUnitModel* model = ModelOf(plan.GroupId)) model->BreakRows(plan.BrokenRopeIndices);
    return RefreshConnectedGroupModel(plan.GroupId);
  }
  const ItemList group = GroupsOf(_box)[plan.GroupId];
  for (const ItemRef& item : group) item->ClearConnectedGroup();
  ReleaseConnectedGroupModel(plan.GroupId);
}

void ConnectedGroupRopes::ReleaseConnectedGroupModel(int groupId) {
  ConnectedUnitModel* model = ModelOf(groupId);
  // Without a visual there is nothing to animate, but a null entry from a failed spawn may still
  // need erasing.
  if (!model) return Return(groupId);
  model->PlayBreakThenReset(Bind(this, [this, groupId, broken = Ref<ConnectedUnitModel>(model)] {
    // A rope that has been made for the group meanwhile stays; the broken one goes back all the same.
    if (ModelOf(groupId) == broken.Get()) _connectedGroupModels.erase(groupId);
    ReturnToPool(broken);
  }));
}

void ConnectedGroupRopes::SetConnectedGroupsLayer(std::string_view layer) {
  for (const auto& [groupId, model] : _connectedGroupModels) {
    if (model) model->SetSorting(layer);
  }
}

void ConnectedGroupRopes::ReturnAll() {
  // The map is emptied before the first visual goes back, so none can be looked up here once
  // pooled.
  for (const auto& [groupId, model] : std::exchange(_connectedGroupModels, {})) ReturnToPool(model);
}

ConnectedUnitModel* ConnectedGroupRopes::ModelOf(int groupId) const {
  const auto entry = _connectedGroupModels.find(groupId);
  return entry == _connectedGroupModels.end() ? nullptr : entry->second.Get();
}

void ConnectedGroupRopes::Return(int groupId) {
  ReturnToPool(Ref(ModelOf(groupId)));
  _connectedGroupModels.erase(groupId);
}

}  // namespace zv
