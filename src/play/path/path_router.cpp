/*
 * Plans which box, and which slots in it, each car on the path heads for. RouteAll drops the old
 * assignments and runs passes over the kinds of match, first with the source guard strict and then
 * relaxed. A pass collects the allowed pairs of car and box, sorts them by distance and reserves
 * greedily. The routing table records what the present plan has reserved, and the win test reads
 * it. Matches relies on the set of active custom colours, which has to be collected beforehand.
 */
#include "play/path/path_router.h"

#include <algorithm>
#include <tuple>

#include "board/elements/color_holder/custom_color_holder.h"
#include "play/containers/box_controller.h"
#include "play/items/item_controller.h"
#include "play/manager/game_play_manager.h"
#include "play/manager/win_rush_state.h"
#include "play/path/path_controller.h"
#include "play/path/path_proximity_scanner.h"

namespace zv {
namespace {

using BoxMatchType = PathRouter::BoxMatchType;

constexpr BoxMatchType kMatchTypesBestFirst[] = {BoxMatchType::CustomColor, BoxMatchType::SameColorUniform,
                                                 BoxMatchType::EmptyOrMixed};
/// For `CanEnterBox`: the source guard ends by distance alone.
constexpr float kNeverRelaxed = -1;

bool IsRiding(const ZizoVazaItemController& car) { return car.IsOnPath() && car.GetNode().IsActiveInHierarchy(); }

/// In a win rush a clearable car just rides until it shatters.
bool WantsBox(const ZizoVazaItemController& car) {
  return !car.AssignedBox() && IsRiding(car) && !(ZizoVazaWinRushState::IsActive && car.IsClearable());
}

bool HasRoomFor(const ZizoVazaBoxController& box, const ZizoVazaItemController& car) {
  return car.IsLongItem() ? box.CanAcceptLong(car.Color(), car.IsCovered())
                          : box.CanAccept(car.Color(), car.IsCovered());
}

// Counts the routed cars as if they had parked, a long one as two slots. An empty box of four
// slots with two long red cars bound for it reaches 0 + 2 + 2 = 4 and passes if neither is
// covered; with only one of them it stops at 2 and fails.
bool EndsEmptyOrComplete(const ZizoVazaBoxController& box, const ItemList& routed) {
  int filled = box.OccupiedSlotsPhysical();
  for (const ItemRef& car : routed) filled += car && car->IsLongItem() ? 2 : 1;
  if (filled == 0) return true;
  if (box.IsExtraHolder() || filled < box.MaxSlots()) return false;
  if (!box.IsEmpty() && !box.IsCompleteByColor()) return false;

  ItemColor color = box.PeakColor();
  for (const ItemRef& car : routed) {
    if (!car) continue;
    // When the box offers no colour of its own, the first routed car sets the one that the others
    // must share.
    if (color == ItemColor::None) color = car->Color();
    if (car->IsCovered() || car->Color() != color) return false;
  }
  return color != ItemColor::None;
}

}  // namespace

PathRouter::PathRouter(const ZizoVazaPathController& owner, const std::vector<float>& boxArcDist)
    : _owner(owner), _boxArcDist(boxArcDist) {
  // The win test walks the table, so a box has to be in it even when no car is bound for it.
  for (const auto& box : owner.Boxes()) EnsureBoxRegistered(box.Get());
}

void PathRouter::EnsureBoxRegistered(ZizoVazaBoxController* box) {
  if (box) _routingTable.TryAdd(Ref(box), {});
}

void PathRouter::RouteAll() {
  // Either early return keeps the present plan and emits no AfterRouteAll.
  if (ZizoVazaGamePlayManager::IsBoosterActive || _isRouting) return;

  std::exception_ptr failure;
  _isRouting = true;
  try {
    RouteAllInternal();
  } catch (...) {
    failure = std::current_exception();
  }
  // Lowered before the signal, so a listener that calls RouteAll gets a new plan instead of being
  // ignored. A failure is held back until the listeners have run.
  _isRouting = false;
  AfterRouteAll.Emit();
  if (failure) std::rethrow_exception(failure);
}

bool PathRouter::HasUntargetedPathCars() const {
  return std::ranges::any_of(_owner.Items(), [](const ItemRef& car) {
    return car && IsRiding(*car) && (!car->AssignedBox() || car->AssignedSlotIdx() < 0);
  });
}

bool PathRouter::IsWaitingToReturn(const ZizoVazaItemController& item) const {
  // A car that is on the path counts whether or not it is shown: the lose test must not take it for stuck.
  if (!item.IsOnPath() || item.AssignedBox() || (ZizoVazaWinRushState::IsActive && item.IsClearable())) return false;
  // The check for a null key keeps a car without a source box from matching an empty entry.
  const auto source = std::ranges::find_if(
      _routingTable, [&](const auto& entry) { return entry.first && entry.first.Get() == item.SourceBox(); });
  if (source == _routingTable.end()) return false;

  // Boxes may have been completed since the last plan, so the set is collected afresh; this is why
  // it is mutable.
  CollectActiveCustomColors();
  const ZizoVazaBoxController& box = *source->first;
  // CanEnterBox is not asked here, so a car that is still under the guard counts as waiting.
  return std::ranges::any_of(kMatchTypesBestFirst,
                             [&](BoxMatchType matchType) { return Matches(item, box, DemandOf(box, matchType)); });
}

bool PathRouter::WillWinAfterRouting() const {
  for (const ItemRef& car : _owner.Items()) {
    if (car && car->IsOnPath() && !car->AssignedBox() && !car->IsClearable()) return false;
  }
  // No plan covers a car that has yet to land, and it may end up anywhere.
  for (const auto& [car, source] : _owner.InFlightOut()) {
    if (car && car->State() == ItemState::InBox && !car->IsClearable()) return false;
  }
  return std::ranges::all_of(_routingTable, [](const auto& entry) {
    const auto& [box, routed] = entry;
    return !box || box->IsComplete() || box->HoldsOnlyClearable() || EndsEmptyOrComplete(*box, routed);
  });
}

void PathRouter::RouteAllInternal() {
  // WantsBox skips a car that has a box, so the cars on the path must give theirs up before any
  // candidates are collected. A car that has left the path keeps its target.
  for (const ItemRef& car : _owner.Items()) {
    if (car && car->IsOnPath() && car->AssignedBox()) car->UnassignFromBox();
  }
  for (auto& [box, routed] : _routingTable) routed.clear();
  CollectActiveCustomColors();

  // The guard is the outer loop, so even the worst kind of match in another box is tried before
  // any car may go back to its source.
  for (const bool applySourceGuard : {true, false}) {
    for (const BoxMatchType matchType : kMatchTypesBestFirst) {
      if (!HasUntargetedPathCars()) return;
      AssignBoxesPass(applySourceGuard, matchType);
    }
  }
}

void PathRouter::CollectActiveCustomColors() const {
  _activeCustomColors.clear();
  for (const auto& box : _owner.Boxes()) {
    // A box that is complete no longer claims its colour. A locked one still does, although
    // DemandOf closes it.
    if (box && box->IsCustomColorBox() && !box->IsComplete()) {
      _activeCustomColors.insert(box->CustomColorHolderRef()->LockedColor());
    }
  }
}

void PathRouter::AssignBoxesPass(bool applySourceGuard, BoxMatchType matchType) {
  CollectCandidates(applySourceGuard ? kNeverRelaxed : FallbackSourceGuardSeconds, matchType);
  // At equal distance the lower car index wins, then the lower box index, so the same board gives
  // the same plan.
  std::ranges::sort(_candidates, {}, [](const Candidate& c) { return std::tuple(c.distance, c.car, c.box); });
  for (const Candidate& candidate : _candidates) {
    TryAssign(_owner.Items().at(candidate.car), _owner.Boxes().at(candidate.box));
  }
}

void PathRouter::CollectCandidates(float relaxedAfterSeconds, BoxMatchType matchType) {
  _candidates.clear();
  for (int boxIndex = 0; boxIndex < std::ssize(_owner.Boxes()); ++boxIndex) {
    const ZizoVazaBoxController* box = _owner.Boxes()[boxIndex].Get();
    const Demand demand = box ? DemandOf(*box, matchType) : Demand{};
    if (!demand.isOpen) continue;

    for (int carIndex = 0; carIndex < _owner.ItemCount(); ++carIndex) {
      const ZizoVazaItemController* car = _owner.Items()[carIndex].Get();
      if (!car || !WantsBox(*car) || !Matches(*car, *box, demand)) continue;
      if (!car->CanEnterBox(*box, relaxedAfterSeconds)) continue;
      // The indices are used again in AssignBoxesPass, so the owner's lists must not change within
      // a pass.
      _candidates.push_back(
          {_owner.ForwardArcDist(car->DistanceTraveled(), _boxArcDist[boxIndex]), carIndex, boxIndex});
    }
  }
}

void PathRouter::TryAssign(const ItemRef& car, const Ref<ZizoVazaBoxController>& box) {
  // Candidates were collected before anything was reserved in this pass. A car with candidates at
  // distances 3 and 8 that got the nearer box is turned away here the second time, as is one whose
  // slot has since gone.
  if (car->AssignedBox() || !HasRoomFor(*box, *car)) return;

  int front = -1;
  int rear = -1;
  const bool reserved =
      car->IsLongItem() ? box->TryReserveLongBand(*car, front, rear) : box->TryReserveEmptySlot(*car, front);
  if (!reserved) return;
  car->AssignTarget(*box, front, rear);
  _routingTable[box].push_back(car);
}

PathRouter::Demand PathRouter::DemandOf(const ZizoVazaBoxController& box, BoxMatchType matchType) {
  const bool isCustom = matchType == BoxMatchType::CustomColor;
  // The kinds do not overlap: a custom colour box answers only to CustomColor, and the others
  // never do.
  if (box.IsComplete() || box.IsCustomColorBox() != isCustom || box.IsLocked()) return {};

  if (isCustom) return {.isOpen = true, .isCustom = true, .color = box.CustomColorHolderRef()->LockedColor()};
  if (matchType == BoxMatchType::SameColorUniform) return {.isOpen = box.IsUniform(), .color = box.PeakColor()};
  if (box.IsEmpty()) return {.isOpen = true};
  // A box that is neither empty nor uniform still asks for its peak colour; only the empty one
  // above takes any.
  return {.isOpen = !box.IsUniform(), .color = box.PeakColor()};
}

bool PathRouter::Matches(const ZizoVazaItemController& item, const ZizoVazaBoxController& box,
                         const Demand& demand) const {
  if (!demand.isOpen || (demand.color && *demand.color != item.Color())) return false;
  if (box.IsExpandableHolder() != item.RoutesAsExpandable()) return false;
  // A colour that has a box of its own goes nowhere else.
  if (!demand.isCustom && !item.IsCovered() && _activeCustomColors.contains(item.Color())) return false;
  return HasRoomFor(box, item);
}

}  // namespace zv
