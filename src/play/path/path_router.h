#pragma once

#include <optional>
#include <vector>

#include "board/storage/slot_table.h"
#include "engine/base/signal.h"
#include "engine/values/ordered_map.h"
#include "engine/values/ordered_set.h"

namespace zv {

class ZizoVazaBoxController;
class ZizoVazaPathController;

/// Gives each car on the path a box and a slot. Every plan starts from nothing and is greedy: the better kind of match
/// first, and within a kind the shorter way.
class PathRouter {
 public:
  enum class BoxMatchType { CustomColor = 0, SameColorUniform = 1, EmptyOrMixed = 2 };

  /// A car that no other box takes may go back to its source after this long on the path.
  static constexpr float FallbackSourceGuardSeconds = 1;

  /// `boxArcDist` is the owner's own list, parallel to its boxes.
  PathRouter(const ZizoVazaPathController& owner, const std::vector<float>& boxArcDist);

  /// Does nothing while a booster is at work, or from inside a plan.
  void RouteAll();
  void EnsureBoxRegistered(ZizoVazaBoxController* box);

  bool HasUntargetedPathCars() const;
  /// The car has no box, but its source would take it once the guard has ended.
  bool IsWaitingToReturn(const ZizoVazaItemController& item) const;
  /// Whether the present plan leaves nothing but complete boxes: never while a car that needs one has yet to land.
  bool WillWinAfterRouting() const;

  /// The cars bound for each box, in the order in which they were routed.
  const OrderedMap<Ref<ZizoVazaBoxController>, ItemList>& RoutingTable() const { return _routingTable; }
  int RegisteredBoxCount() const { return static_cast<int>(_routingTable.size()); }

  /// After every plan, even one that failed.
  Signal<> AfterRouteAll;

 private:
  /// `car` and `box` index the owner's lists.
  struct Candidate {
    float distance;
    int car;
    int box;
  };

  /// Which cars a box wants under one kind of match, room aside.
  struct Demand {
    bool isOpen = false;
    bool isCustom = false;
    /// Empty for any colour.
    std::optional<ItemColor> color = {};
  };

  void RouteAllInternal();
  void CollectActiveCustomColors() const;
  void AssignBoxesPass(bool applySourceGuard, BoxMatchType matchType);
  void CollectCandidates(float relaxedAfterSeconds, BoxMatchType matchType);
  void TryAssign(const ItemRef& car, const Ref<ZizoVazaBoxController>& box);
  static Demand DemandOf(const ZizoVazaBoxController& box, BoxMatchType matchType);
  bool Matches(const ZizoVazaItemController& item, const ZizoVazaBoxController& box, const Demand& demand) const;

  const ZizoVazaPathController& _owner;
  const std::vector<float>& _boxArcDist;
  OrderedMap<Ref<ZizoVazaBoxController>, ItemList> _routingTable;
  bool _isRouting = false;

  // Kept only so that a plan, which may be made in every frame, allocates nothing.
  std::vector<Candidate> _candidates;
  mutable OrderedSet<ItemColor> _activeCustomColors;
};

}  // namespace zv
