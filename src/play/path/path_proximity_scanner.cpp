/*
 * Takes cars off the path when they reach the box they are assigned to, and tells when the cars
 * left on it are stuck. CheckProximity drops targets that no longer hold, lets a car in reach take
 * a slot and enter, and collects the need for new routes into a single RouteAll after the scan. A
 * car that enters leaves the owner's list at once, so the scan has to cope with a list that
 * shrinks under it.
 */
#include "play/path/path_proximity_scanner.h"

#include <algorithm>

#include "play/containers/box_controller.h"
#include "play/items/item_controller.h"
#include "play/manager/game_play_manager.h"
#include "play/path/path_controller.h"
#include "play/path/path_gate_manager.h"
#include "play/path/path_router.h"

namespace zv {
namespace {

bool TargetStillHolds(const ZizoVazaItemController& car) {
  const IContainerLike& box = *car.AssignedBox();
  // A negative rear slot means that the car needs no second one. The caller must have checked that
  // there is an assigned box.
  const bool ownsRearSlot = car.AssignedRearSlotIdx() < 0 || box.GetReservation(car.AssignedRearSlotIdx()) == &car;
  return box.GetReservation(car.AssignedSlotIdx()) == &car && ownsRearSlot && !box.IsLocked() && !box.IsComplete();
}

}  // namespace

void PathProximityScanner::CheckProximity() {
  bool needsRouting = false;
  // Runs backwards, because Enter erases the car from this list and the entries before it keep
  // their places.
  for (int index = _owner.ItemCount() - 1; index >= 0; --index) {
    // An entry may set off a handler that takes other cars off the path.
    if (index >= _owner.ItemCount()) continue;
    ZizoVazaItemController* car = _owner.Items()[index].Get();
    if (!car || !car->IsOnPath() || !car->AssignedBox()) continue;

    if (!TargetStillHolds(*car)) {
      car->UnassignFromBox();
      needsRouting = true;
    } else if (ZizoVazaBoxController* box = BoxWithinReach(*car)) {
      if (!car->IsLongItem() && TakeNextSlot(*car, *box)) needsRouting = true;
      // Hands over a reference of its own, not the list's entry, which Enter erases while it is
      // still using the car.
      Enter(Ref(car), *box);
    }
  }
  if (needsRouting) _router.RouteAll();
}

void PathProximityScanner::CleanDoneItems() {
  const auto isDone = [](const ItemRef& car) { return !car || car->State() == ItemState::Done; };
  if (std::erase_if(_owner.ItemsList(), isDone) > 0) _owner.MarkLongCountDirty();
}

bool PathProximityScanner::DetectLose() const {
  // An open gate rules out a loss. So does one car that is in flight, has a target or waits to
  // return.
  if (!_gates.ActiveGates().empty()) return false;
  return std::ranges::all_of(_owner.Items(), [this](const ItemRef& car) {
    return car && car->IsOnPath() && !car->AssignedBox() && !_router.IsWaitingToReturn(*car);
  });
}

int PathProximityScanner::IndexOf(const std::vector<Ref<ZizoVazaBoxController>>& boxes,
                                  const IContainerLike* container) {
  if (!container) return -1;
  const auto found = std::ranges::find_if(boxes, [&](const auto& box) { return box.Get() == container; });
  return found == boxes.end() ? -1 : static_cast<int>(found - boxes.begin());
}

/// The car's target, if it is at the entry and that box is not letting cars out.
ZizoVazaBoxController* PathProximityScanner::BoxWithinReach(const ZizoVazaItemController& car) const {
  const int index = IndexOf(_owner.Boxes(), car.AssignedBox());
  if (index < 0) return nullptr;

  // Entry distances share their index with the owner's boxes.
  const float entry = _boxEntryDist[index];
  const float position = WrapPathDistance(car.DistanceTraveled(), _owner.Length());
  const float reach = ZizoVazaGamePlayManager::levelContext->BoxWitdh / 2;
  // Reach extends half a box width to either side of the entry, also across the path's start.
  if (std::abs(SignedPathDistance(entry, position, _owner.Length())) > reach) return nullptr;
  return _gates.FindGate(entry, car.AssignedBox()) ? nullptr : _owner.Boxes()[index].Get();
}

/// Whoever arrives first parks deepest, whatever the plan said. True when that has upset the plan.
bool PathProximityScanner::TakeNextSlot(ZizoVazaItemController& car, ZizoVazaBoxController& box) {
  bool displacedOthers = false;
  for (auto other = _owner.Items().rbegin(); other != _owner.Items().rend(); ++other) {
    ZizoVazaItemController* rival = other->Get();
    if (!rival || rival == &car || !rival->IsOnPath() || rival->AssignedBox() != &box) continue;
    // Other riding cars bound for this box lose their target, and the true result below has them
    // routed again after the scan.
    rival->UnassignFromBox();
    displacedOthers = true;
  }

  const int plannedSlot = car.AssignedSlotIdx();
  // The car's own reservation is given up first, so that its planned slot can be found as an empty
  // one too.
  box.ClearReservation(plannedSlot);
  int slot = -1;
  if (!box.TryReserveEmptySlot(car, slot)) slot = plannedSlot;
  // The same slot with nobody displaced leaves the plan as it was, and no new routing is needed.
  if (slot == plannedSlot && !displacedOthers) return false;

  car.AssignTarget(box, slot);
  return true;
}

void PathProximityScanner::Enter(const ItemRef& car, ZizoVazaBoxController& box) {
  car->EnterBox(box, car->GetParkTargetLevelPos(box));
  _owner.NotifyEnterStarted(car.Get(), &box);
  // A stop kept for a car that has left would still take up a place in the gate's queue.
  _gates.RemoveFromAllBlockLists(car);
  std::erase(_owner.ItemsList(), car);
  _owner.MarkLongCountDirty();
}

}  // namespace zv
