/*
 * Carries one use of the magnet from the choice of a group to the resumption of play. A plain
 * group leaves the board at once and then flies to the magnet, while a covered group keeps its
 * items and loses only its covers. Either way the board is paused, and Finish runs as the magnet's
 * callback. _removing and _coverFlight hold what is in flight until Finish or Cancel empties them.
 */
#include "play/manager/remove_item_booster.h"

#include "board/builder/level_builder.h"
#include "core/messenger/world_messenger.h"
#include "engine/ui/canvas.h"
#include "play/containers/box_controller.h"
#include "play/effects/magnet_effect_controller.h"
#include "play/items/item_controller.h"
#include "play/manager/game_play_manager.h"
#include "play/manager/item_remover.h"
#include "play/manager/level_referee.h"
#include "play/messages/board_messages.h"
#include "play/path/path_controller.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

/// Cars on the path go first, so that none of them is routed to a slot that the others leave.
int RemovalPriority(ZizoVazaItemController& item, const ZizoVazaPathController& path) {
  if (item.IsOnPath()) return 0;
  // Cars on the move off the path come second and the rest last; the stable sort in TakeOffBoard
  // keeps the given order within a rank.
  return item.State() == ItemState::Entering || path.IsInFlightOut(item) ? 1 : 2;
}

// A long item needs a front and a rear slot, while another leaves rear at -1. When the box has no
// room, the item stays unassigned.
void ReserveAgain(ZizoVazaItemController& item, ZizoVazaBoxController& box) {
  int front = -1;
  int rear = -1;
  const bool found =
      item.IsLongItem() ? box.TryReserveLongBand(item, front, rear) : box.TryReserveEmptySlot(item, front);
  if (found) item.AssignTarget(box, front, rear);
}

}  // namespace

void RemoveItemBooster::Execute(const Node& anchor, Vec3 position) {
  const std::optional<ItemGroup> target = _targets.Choose();
  if (!target) {
    ResumeFromRemoveItemBooster();
    UIService::ShowToast(Localized("booster_nothing_to_remove"));
  } else if (target->covered) {
    PeelCovers(target->color, anchor, position);
  } else {
    RemoveItems(*target, anchor, position);
  }
}

void RemoveItemBooster::RemoveItems(ItemGroup group, const Node& anchor, Vec3 position) {
  _removing = _targets.ItemsOf(group);
  if (_removing.empty()) return;
  for (const ItemRef& item : _removing) {
    if (item->IsMysteryHidden()) item->RevealMystery();
  }
  for (const ItemRef& item : _removing) item->TriggerKeyUnlockBroadcast();
  ZizoVazaGamePlayManager::IsBoosterActive = true;
  _builder.Pause();
  MagnetEffectController& magnet = SpawnMagnetEffect(anchor);
  TakeOffBoard(group, magnet.MagnetAppearScaleDuration);
  magnet.PlayMagnetEffect(_removing, position, Bind(this, &RemoveItemBooster::Finish));
}

void RemoveItemBooster::TakeOffBoard(ItemGroup group, float closeDelay) {
  // Slots and box count are worked out before DetachFromBoard changes the board, but published
  // only after it. Two long items and four short ones make 8 slots.
  const int slots = MagnetTargets::SlotCountOf(_removing);
  const RemoveItemCompletionMessage completion{group.color, slots, _targets.BoxCountFor(group, slots)};
  std::ranges::stable_sort(_removing, {},
                           [this](const ItemRef& item) { return RemovalPriority(*item, *_builder.PathCtrl()); });

  std::vector<ConnectedMagnetPlan> plans;
  // The rope plans are drawn up while the items are still in their boxes, and applied once they
  // are out.
  for (const auto& box : _builder.Boxes()) box->Ropes().PlanConnectedMagnetRemoval(_removing, plans);
  const ItemRemover::BoxList affectedBoxes = _remover.DetachFromBoard(_removing);
  WorldMessenger::Pub(completion);
  for (const ConnectedMagnetPlan& plan : plans) plan.Box->Ropes().ApplyConnectedMagnetRemoval(plan);
  _remover.PruneRemovedFromReleases(_removing);
  for (const auto& box : affectedBoxes) CloseRanks(*box, closeDelay);
}

/// A box closes its gaps only while nothing is bound for it, so the cars that are give up their slots for the while.
void RemoveItemBooster::CloseRanks(ZizoVazaBoxController& box, float delay) const {
  ItemList entering;
  for (const ItemRef& owner : box.Storage().Slots().Owners()) {
    const bool isEntering = owner->State() == ItemState::Entering;
    if (isEntering) entering.push_back(owner);
    // Both kinds lose their slots, but only the entering cars can get one back below; those on the
    // path wait for TriggerRouteAll after the effect.
    if (isEntering || owner->IsOnPath()) owner->UnassignFromBox();
  }
  box.TryRevealMysteryItems();
  box.CompactSlots(delay);
  for (const ItemRef& item : entering) ReserveAgain(*item, box);
}

void RemoveItemBooster::PeelCovers(ItemColor color, const Node& anchor, Vec3 position) {
  const BeginCoverMagnetFlightMessage request{.Color = color};
  WorldMessenger::Pub(request);
  // Nothing is paused or spawned yet at this point, so an empty answer only needs the common exit.
  if (request.Result->FlightTransforms.empty()) return ResumeFromRemoveItemBooster();
  _coverFlight = CoverFlight{color, request.Result->SlotCount};
  ZizoVazaGamePlayManager::IsBoosterActive = true;
  _builder.Pause();
  SpawnMagnetEffect(anchor).PlayFlightFor(request.Result->FlightTransforms, position,
                                          Bind(this, &RemoveItemBooster::Finish));
}

MagnetEffectController& RemoveItemBooster::SpawnMagnetEffect(const Node& anchor) {
  const Canvas* canvas = Canvas::RootOf(anchor);
  _magnet = _magnetTemplate(*_builder.LevelRoot().Parent(), canvas ? canvas->SortingOrder() + 1 : 0);
  return *_magnet;
}

void RemoveItemBooster::Finish() {
  // Copied first, because Cancel clears _coverFlight.
  const std::optional<CoverFlight> flight = _coverFlight;
  // Emptying _removing here keeps Cancel from returning the same items to the pool again.
  DespawnItemsToPool(std::exchange(_removing, {}));
  Cancel();
  if (flight && flight->slotCount > 0) {
    // 20 slots give 20 / 8 = 2 boxes, and 5 slots give 0, which is raised to 1. Removed items were
    // already announced in TakeOffBoard.
    const int boxCount = std::max(1, flight->slotCount / MagnetTargets::kSetSize);
    WorldMessenger::Pub(RemoveItemCompletionMessage{flight->color, flight->slotCount, boxCount});
  }
  ResumeFromRemoveItemBooster();
}

void RemoveItemBooster::DespawnItemsToPool(const ItemList& items) {
  for (const ItemRef& item : items) {
    if (!item) continue;
    item->NotifyRemoved(ItemRemovalReason::Booster);
    // Tested again in case the item is gone after NotifyRemoved.
    if (item) _remover.ReturnItemToPool(*item);
  }
}

void RemoveItemBooster::Cancel() {
  for (const ItemRef& item : std::exchange(_removing, {})) {
    if (item) _remover.ReturnItemToPool(*item);
  }
  if (std::exchange(_coverFlight, {})) WorldMessenger::Pub<EndCoverMagnetFlightMessage>();
  if (_magnet) _magnet->GetNode().Destroy();
  ZizoVazaGamePlayManager::IsBoosterActive = false;
}

void RemoveItemBooster::ResumeFromRemoveItemBooster() {
  if (!_referee.IsLost()) _builder.Resume();
  _builder.PathCtrl()->TriggerRouteAll();
  _referee.CheckWinCondition();
  // Comes after the routing, so that the loss is judged with the freed slots already on offer.
  _referee.CancelLossIfFreed("[ZizoVaza.RemoveBooster] Remove fixed the deadlock! Cancelling Game Over.");
}

}  // namespace zv
