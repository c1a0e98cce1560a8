#pragma once

#include <vector>

#include "board/storage/slot_table.h"

namespace zv {

class IContainerLike;
class PathGateManager;
class PathRouter;
class ZizoVazaBoxController;
class ZizoVazaPathController;

/// Takes cars off the path as they reach their boxes, and tells when the path has jammed.
class PathProximityScanner {
 public:
  /// `boxEntryDist` is the owner's own list, parallel to its boxes.
  PathProximityScanner(ZizoVazaPathController& owner, const std::vector<float>& boxEntryDist, PathGateManager& gates,
                       PathRouter& router)
      : _owner(owner), _boxEntryDist(boxEntryDist), _gates(gates), _router(router) {}

  /// Once a frame, after the cars have moved. Also drops targets that no longer hold.
  void CheckProximity();
  void CleanDoneItems();
  /// Nothing is being released, and no car has a box to go to or to go back to.
  bool DetectLose() const;

  /// -1 when it is not there.
  static int IndexOf(const std::vector<Ref<ZizoVazaBoxController>>& boxes, const IContainerLike* container);

 private:
  ZizoVazaBoxController* BoxWithinReach(const ZizoVazaItemController& car) const;
  bool TakeNextSlot(ZizoVazaItemController& car, ZizoVazaBoxController& box);
  void Enter(const ItemRef& car, ZizoVazaBoxController& box);

  ZizoVazaPathController& _owner;
  const std::vector<float>& _boxEntryDist;
  PathGateManager& _gates;
  PathRouter& _router;
};

}  // namespace zv
