/*
 * Takes items out of whatever holds them and cuts the ties that boxes, garages, the path, running
 * releases and the undo history have to them. Detaching comes first, pruning second and the return
 * to the pool last; ShatterItems runs the three in that order, with the effect played before the
 * return.
 */
#include "play/manager/item_remover.h"

#include "board/builder/holder_spawner.h"
#include "board/builder/level_builder.h"
#include "engine/tween/tween.h"
#include "play/containers/box_controller.h"
#include "play/containers/garage_controller.h"
#include "play/items/item_controller.h"
#include "play/manager/undo_history.h"
#include "play/path/path_controller.h"
#include "play/release/garage_box_release_orchestrator.h"

namespace zv {

// A copy, because the list may be a box's own, which taking the items off the board changes.
void ItemRemover::ShatterItems(ItemList items) {  // NOLINT(performance-unnecessary-value-param)
  _undo.Clear();
  const BoxList affectedBoxes = DetachFromBoard(items);
  PruneRemovedFromReleases(items);
  for (const auto& box : affectedBoxes) box->ClearItemStateVisuals();
  for (const ItemRef& item : items) {
    item->PlayShatterFx();
    ReturnItemToPool(*item);
  }
  // One routing for the whole batch, once its slots are free and the items are gone.
  _builder.PathCtrl()->TriggerRouteAll();
}

ItemRemover::BoxList ItemRemover::DetachFromBoard(const ItemList& items) {
  BoxList affectedBoxes;
  for (const ItemRef& item : items) DetachItemFromBoard(*item, affectedBoxes);
  return affectedBoxes;
}

void ItemRemover::DetachItemFromBoard(ZizoVazaItemController& item, BoxList& affectedBoxes) {
  ZizoVazaPathController& path = *_builder.PathCtrl();
  // The path is tested first because an item on it can still be assigned to a box, and would
  // otherwise be treated as settled there.
  if (item.IsOnPath()) {
    item.UnassignFromBox();
    path.RemoveItemFromPath(item);
  } else if (auto* box = dynamic_cast<ZizoVazaBoxController*>(item.AssignedBox())) {
    // A box that loses three items is listed once; garages are not listed.
    if (std::ranges::find(affectedBoxes, Ref(box)) == affectedBoxes.end()) affectedBoxes.emplace_back(box);
    box->ForceRemoveSettledItem(item);
    box->InvokeCheckCompletion();
  } else if (auto* garage = dynamic_cast<ZizoVazaGarageController*>(item.AssignedBox())) {
    garage->ForceRemoveSettledItem(item);
  } else if (path.IsInFlightOut(item)) {
    path.NotifyReleaseFinished(&item);
  }
  _builder.RemoveActiveItem(item);
  item.SetState(ItemState::Done);
  StopTweens(item.GetNode());
  item.StopAllRoutines();
  item.StopReleaseCurve();
}

void ItemRemover::PruneRemovedFromReleases(const ItemList& removed) {
  for (const ItemRef& item : _builder.ActiveItems()) item->ClearReleaseAheadIfRemoved(removed);
  for (const auto& box : _builder.Boxes()) box->ReleaseOrchestrator().PruneRemovedSessionItems(removed);
  for (const auto& garage : _builder.Garages()) garage->ReleaseOrchestrator().PruneRemovedSessionItems(removed);
}

void ItemRemover::ReturnItemToPool(ZizoVazaItemController& item) {
  // Stopped again, for tweens started since the detaching.
  StopTweens(item.GetNode());
  _undo.RemoveItem(item);
  DespawnItem(item);
}

}  // namespace zv
