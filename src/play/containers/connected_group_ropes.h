#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "board/storage/slot_table.h"
#include "engine/base/ref.h"

namespace zv {

class ConnectedUnitModel;
class ZizoVazaBoxController;

/// What the magnet's removal of some items will do to one connected group.
struct ConnectedMagnetPlan {
  Ref<ZizoVazaBoxController> Box;
  int GroupId = 0;
  /// The positions, among the group's rows from the gate, of those that keep no item.
  std::vector<int> BrokenRopeIndices;
  int RemainingRows = 0;
};

/// The ropes of one box: a visual for each of its connected groups, along the rows that the group's items stand in.
class ConnectedGroupRopes final : public Tracked {
 public:
  explicit ConnectedGroupRopes(ZizoVazaBoxController& box) : _box(box) {}

  /// Ties the group's settled items, or returns its visual when there are none.
  void RefreshConnectedGroupModel(int groupId);
  /// Ties every group of several items again; an item that is alone leaves its group.
  void RefreshConnectedGroupsAfterUndo();
  /// Appends a plan for each group that loses items. Call it before they are taken out, and apply the plans after.
  void PlanConnectedMagnetRemoval(const ItemList& removing, std::vector<ConnectedMagnetPlan>& plans) const;
  void ApplyConnectedMagnetRemoval(const ConnectedMagnetPlan& plan);
  /// Breaks the group's rope, which then goes back to the pool.
  void ReleaseConnectedGroupModel(int groupId);

  bool IsEmpty() const { return _connectedGroupModels.empty(); }
  void SetConnectedGroupsLayer(std::string_view layer);
  /// Gives every visual back to the pool at once.
  void ReturnAll();

 private:
  ConnectedUnitModel* ModelOf(int groupId) const;
  void Return(int groupId);

  ZizoVazaBoxController& _box;
  std::map<int, Ref<ConnectedUnitModel>> _connectedGroupModels;
};

}  // namespace zv
