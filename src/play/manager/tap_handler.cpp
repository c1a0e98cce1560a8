/*
 * Turns an accepted tap into a release that the path has room for. Tap counts what the container
 * would let go, cuts that to the free room, updates the undo history while the items are still in
 * place, and then has the referee run the release. Boxes and garages share one interface, and
 * dynamic_cast tells them apart where undo, item sizes or orchestrators differ.
 */
#include "play/manager/tap_handler.h"

#include <fmt/format.h>

#include "board/builder/level_builder.h"
#include "campaign/level/campaign_service.h"
#include "engine/base/log.h"
#include "play/containers/box_controller.h"
#include "play/containers/garage_controller.h"
#include "play/items/item_controller.h"
#include "play/manager/level_referee.h"
#include "play/manager/undo_history.h"
#include "play/path/path_controller.h"
#include "play/path/path_counter_display.h"
#include "play/release/garage_box_release_orchestrator.h"
#include "playerdata/services/player_service.h"
#include "ui/audio/audio_utils.h"
#include "ui/haptics/vibration_helper.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

constexpr float kTapSoundSpacingSeconds = 0.05f;

/// A connected group leaves whole or not at all.
int LeadingItemsWithin(const ItemList& items, int room) {
  int count = 0;
  for (const ItemRef& item : items) {
    // With room 3 and items short, long, short, room goes 2, 0, -1, and the count is 2. The first
    // item that does not fit ends the count, even if a shorter one follows.
    room -= item->IsLongItem() ? 2 : 1;
    if (room < 0) return items.front()->ConnectedGroupId() > 0 ? 0 : count;
    ++count;
  }
  return count;
}

void AcknowledgeMove(IContainerLike& container) {
  CampaignService& campaign = PlayerService::CampaignService();
  container.MarkTapAccepted();
  campaign.SetHasPlayerActedThisLevel(true);
  AudioUtils::PlaySoundOnlyOne(SoundEffectName::ingame_hit_animal, kTapSoundSpacingSeconds).Forget();
  VibrationHelper::Vibrate(VibrationType::MEDIUM);
  campaign.UpdateMoveCount();
}

void Release(IContainerLike& container, int count) {
  const ItemList released = container.ReleaseAllItems(count);
  for (const ItemRef& item : released) item->TriggerKeyUnlockBroadcast();
  ReleaseOrchestratorOf(container).OnTapped(released);
}

}  // namespace

BoxReleaseOrchestrator& ReleaseOrchestratorOf(IContainerLike& container) {
  if (auto* box = dynamic_cast<ZizoVazaBoxController*>(&container)) return box->ReleaseOrchestrator();
  // The reference cast throws std::bad_cast for a container that is neither a box nor a garage.
  return dynamic_cast<ZizoVazaGarageController&>(container).ReleaseOrchestrator();
}

void TapHandler::Tap(IContainerLike& container) {
  if (!container.IsTapAllowed() || container.HasItemEntering()) return;
  const int releasable = container.CountReleasable();
  if (releasable == 0) return;
  const int count = CountThatFit(container, releasable);
  // Something is releasable here, so a zero can only mean lack of room.
  if (count == 0) return RefuseForCapacity(container);

  if (auto* box = dynamic_cast<ZizoVazaBoxController*>(&container)) {
    _undo.Record(*box, box->PeekReleasable(count));
  } else {
    // A garage release is not recorded, so earlier taps on boxes are dropped too and cannot be
    // undone past it.
    _undo.Clear();
  }
  AcknowledgeMove(container);
  // A release is followed by the win-rush test, but not one from an extra holder that a revive has brought.
  const auto* box = dynamic_cast<const ZizoVazaBoxController*>(&container);
  // The optional asks for the test by holding a value, even though that value is false; nullopt
  // leaves it out.
  const bool testsWinRush = !box || !box->IsExtraHolder();
  _referee.RunMove([&] { Release(container, count); }, testsWinRush ? std::optional(false) : std::nullopt);
}

int TapHandler::CountThatFit(const IContainerLike& container, int releasable) const {
  // A board without a road sets no limit.
  const ZizoVazaPathController* path = _builder.PathCtrl();
  if (!path) return releasable;
  const int room = std::max(0, path->Capacity() - path->OccupiedCount());
  const auto* box = dynamic_cast<const ZizoVazaBoxController*>(&container);
  // A garage's items count 1 each; a box is measured item by item, because a long one takes 2.
  return box ? LeadingItemsWithin(box->PeekReleasable(releasable), room) : std::min(releasable, room);
}

void TapHandler::RefuseForCapacity(const IContainerLike& container) const {
  const ZizoVazaPathController* path = _builder.PathCtrl();
  VibrationHelper::Vibrate(VibrationType::HEAVY);
  // The counter reads the very numbers that the toast speaks of, so it stays in view.
  const auto* counter = _builder.PathCounter();
  UIService::ShowToastClearOf(Localized("path_max_capacity"), counter ? counter->WorldBounds() : Rect{});
  Log::Info(fmt::format("[ZizoVaza] Tap blocked on {} — path full: occupied={} cap={}", container.Transform().Name(),
                        path ? std::to_string(path->OccupiedCount()) : "",
                        path ? std::to_string(path->Capacity()) : ""));
}

}  // namespace zv
