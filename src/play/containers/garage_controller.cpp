/*
 * Feeds a two-slot door from a backlog. Apply spawns the queue into the storage and calls
 * RefillDoor, which settles items in the free slots at once and starts a SlideToDoor routine to
 * move each one there on screen. After that the signals drive the cycle: OnPostRelease refills the
 * door and OnStateChanged checks for completion. The storage decides what is held, while
 * _showAnims tracks only the movement, so code that takes an item out must also stop its slide.
 * ConfigureForLevel sizes and clears the slots, and so comes before Apply.
 */
#include "play/containers/garage_controller.h"

#include <algorithm>

#include "board/builder/level_builder.h"
#include "board/config/zizo_vaza_config.h"
#include "board/elements/passage/garage_passage.h"
#include "board/layout/level_space.h"
#include "board/level/item_slot_data.h"
#include "board/models/garage_model.h"
#include "core/config/config_service.h"
#include "engine/input/box_collider.h"
#include "play/items/item_controller.h"
#include "play/manager/game_play_manager.h"
#include "play/path/path_controller.h"
#include "play/release/garage_box_release_orchestrator.h"

namespace zv {
namespace {

constexpr float kSlideDelay = 0.1f;
/// For a slide whose speed is not known.
constexpr float kDefaultSlideSeconds = 0.25f;
constexpr float kMinSlideDistance = 0.0001f;
constexpr float kMinSlideSpeed = 0.001f;

Vec2 PositionOf(const ItemRef& item) { return Vec2(item->GetNode().LocalPosition()); }

/// It has been released, but has not reached the path.
bool IsStillLeaving(const ItemRef& leaver) {
  return leaver && leaver->GetNode().IsActiveInHierarchy() && leaver->State() == ItemState::InBox;
}

/// The distance between their centres that `item` keeps behind `leaver`.
float GapBehind(const ItemRef& leaver, const ItemRef& item) {
  if (!leaver) return 0;
  const float spacing = std::max(0.0f, ConfigService::Get<ZizoVazaConfig>().car.boxSpacing);
  // Half of each length plus the scaled spacing: lengths of 2 and 3 with a spacing of 0.5 give a
  // gap of 3.
  return spacing * ZizoVazaLevelBuilder::ItemScale() +
         (leaver->LengthAlongForwardinLevel() + item->LengthAlongForwardinLevel()) / 2;
}

float SlideSeconds(float distance) {
  const auto& path = ZizoVazaGamePlayManager::levelContext->zizoVazaPathController;
  const float speed = path ? path->ToLevelSpeed(ConfigService::Get<ZizoVazaConfig>().car.boxExitSpeed) : 0;
  // A distance of 3 at speed 6 takes 0.5 seconds. A tiny distance, a tiny speed or a missing path
  // controller gives the default, so SlideToDoor can divide by the result.
  return distance > kMinSlideDistance && speed > kMinSlideSpeed ? distance / speed : kDefaultSlideSeconds;
}

}  // namespace

ZizoVazaGarageController::ZizoVazaGarageController() : ContainerController(TapRateLimitSeconds) {}

ZizoVazaGarageController::~ZizoVazaGarageController() = default;

void ZizoVazaGarageController::Build() {
  ContainerController::Build();
  Collider().size = GarageModel::kSize;
  _model = GetNode().AddChild("Model").Add<GarageModel>();
  _releaseOrchestrator = std::make_unique<GarageBoxReleaseOrchestrator>(*this);
  _passageLock = std::make_unique<GaragePassage>(*this);
  OnPostRelease.Connect(this, [this](IContainerLike&) { RefillDoor(); });
  OnStateChanged.Connect(this, [this](IContainerLike&) { _storage.CheckCompletion(); });
}

void ZizoVazaGarageController::OnEnable() { _passageLock->Bind(); }

void ZizoVazaGarageController::OnDisable() { _passageLock->Unbind(); }

void ZizoVazaGarageController::ConfigureForLevel(int /*slotCount*/, GateDirection gate, float spX, float spY) {
  _passageLock->Clear();
  SetUpBody(DoorSlotCount, gate);
  _storage.ResizeReservationTable(DoorSlotCount);
  ResetStorage();
  _releaseOrchestrator->Reset();
  ReconfigureLayout(spX, spY);
  _model->Hide();
}

void ZizoVazaGarageController::ReconfigureLayout(float spX, float spY) {
  PlaceMarkers(spX, spY, DoorSlotCount, Vec2(0));
}

void ZizoVazaGarageController::ResetStorage() {
  // The routines stop before the storage lets go of its items, or a slide could go on moving an
  // item that the garage no longer holds.
  for (const Slide& slide : _showAnims) slide.routine.Stop();
  _showAnims.clear();
  _storage.Reset();
}

void ZizoVazaGarageController::Apply(const std::vector<ItemSlotData>& queue, const Spawner& spawner) {
  const Vec3 backlogAnchor = LevelSpace::ToLevel(GetNode().ToWorld({0, GarageModel::kBacklogY, 0}));
  ItemList backlog;
  for (const ItemSlotData& entry : queue) {
    // Empty entries and null results are skipped, so the backlog can be shorter than the queue.
    ZizoVazaItemController* item = entry.IsEmpty() ? nullptr : spawner(entry, backlogAnchor);
    if (!item) continue;
    // No slot yet: an item gets one when RefillDoor pops it.
    item->AssignTarget(*this, -1);
    backlog.emplace_back(item);
  }
  _storage.InitBacklog(std::move(backlog));
  if (_storage.QueueCount() == 0) return _model->Hide();
  _model->Show();
  RefillDoor();
  NotifyStateChanged();
}

int ZizoVazaGarageController::RefillDoor() {
  std::erase_if(_showAnims, [](const Slide& slide) { return !slide.routine.IsRunning(); });
  int moved = 0;
  for (; ItemCount() < MaxSlots(); ++moved) {
    // The slot is found before the pop, so no item leaves the backlog without a place to go. With
    // one item in the door and three in the backlog, one moves, two stay and the result is 1.
    const int slot = _storage.FreeSlot();
    ZizoVazaItemController* item = slot < 0 ? nullptr : _storage.TryPopBacklogNext();
    if (!item) break;
    // The item counts as settled from here on, although it is still at the backlog on screen. That
    // raises ItemCount, which ends the loop, and lets a release take the item in the middle of its
    // slide.
    PlaceItemDirectly(*item, slot);
    _showAnims.push_back({Ref(item), StartRoutine(SlideToDoor(Ref(item), slot))});
  }
  RefreshCount();
  return moved;
}

void ZizoVazaGarageController::RefreshCount() { _model->SetCount(_storage.QueueCount() + ItemCount()); }

Vec2 ZizoVazaGarageController::LanePoint(int slot, float height) const {
  // The point is built in the garage's own space and then converted, so a slide runs straight
  // along its lane whichever way the gate is turned.
  return Vec2(LevelSpace::ToLevel(GetNode().ToWorld({SlotMarker(slot).LocalPosition().x, height, 0})));
}

Routine ZizoVazaGarageController::SlideToDoor(ItemRef item, int slot) {
  item->GetNode().SetLocalPosition(LanePoint(slot, GarageModel::kBacklogY));
  const ItemRef leaver(_storage.TakeSlotLeaver(slot));
  co_await EndOfFrame();
  co_await Delay(kSlideDelay);
  // The item can go away while the routine waits, so it is tested again before each further use.
  if (!item) co_return;

  const float gap = GapBehind(leaver, item);
  const auto distanceToLeaver = [&leaver](Vec2 point) { return glm::distance(point, PositionOf(leaver)); };
  // IsStillLeaving is tested first because the distance reads the leaver, which may be null. Once
  // the leaver is no longer leaving, the gap does not matter.
  co_await WaitUntil([&] {
    return !item || !IsStillLeaving(leaver) ||
           (leaver->ReleaseArcRemaining() >= 0 && distanceToLeaver(PositionOf(item)) >= gap);
  });
  if (!item) co_return;

  const auto crowdsLeaver = [&](Vec2 point) {
    // A step is refused only if it ends inside the gap and also nearer than the item is now. With
    // a gap of 3 and a distance of 2, a step to 1.8 is refused but one to 2.2 is allowed; without
    // the minimum, an item already too close could not even move away.
    return IsStillLeaving(leaver) && distanceToLeaver(point) < std::min(gap, distanceToLeaver(PositionOf(item)));
  };
  const Vec2 start = PositionOf(item);
  const Vec2 end = LanePoint(slot, GarageModel::kDoorY);
  const float seconds = SlideSeconds(glm::distance(start, end));
  for (float progress = 0; item && progress < 1;) {
    const float next = progress + Time::Delta() / seconds;
    const Vec2 point = Lerp(start, end, SmoothStep(next));
    // A paused or refused step leaves the progress as it was, so the item later goes on from where
    // it stands instead of jumping ahead.
    if (!item->IsPaused() && !crowdsLeaver(point)) {
      progress = next;
      item->GetNode().SetLocalPosition(point);
    }
    co_await NextFrame();
  }
}

void ZizoVazaGarageController::StopSlide(const ItemRef& item) {
  const auto slide = std::ranges::find(_showAnims, item, &Slide::item);
  if (slide == _showAnims.end()) return;
  slide->routine.Stop();
  _showAnims.erase(slide);
}

void ZizoVazaGarageController::ForceRemoveSettledItem(ZizoVazaItemController& item) {
  StopSlide(item);
  if (_storage.ForceRemoveSettledItem(item)) {
    NotifyPostRelease();
  } else {
    // No refill is requested on this path, so the count is updated here.
    RefreshCount();
  }
}

bool ZizoVazaGarageController::IsLocked() const { return _passageLock->IsActive(); }

Vec3 ZizoVazaGarageController::GetReleaseGateLevel(const ZizoVazaItemController& item) const {
  const Vec2 forward = Normalized(Vec2(LevelSpace::DirToLevel(Vec3(GetNode().Up(), 0))));
  // This is the middle of the item's front edge: with the gate facing up, an item of length 3
  // centred at y 2 gives y 3.5. The direction is normalised so that the item's length alone sets
  // the offset.
  return item.GetNode().LocalPosition() + Vec3(forward * item.LengthAlongForwardinLevel() / 2.0f, 0);
}

bool ZizoVazaGarageController::TryReserveEmptySlot(ZizoVazaItemController& item, int& slotIdx) {
  return _storage.TryReserveEmptySlot(item, slotIdx);
}

void ZizoVazaGarageController::PlaceItemDirectly(ZizoVazaItemController& item, int slotIdx) {
  _storage.PlaceItemDirectly(item, slotIdx);
}

ItemList ZizoVazaGarageController::ReleaseAllItems(int maxCount) {
  const ItemList released = _storage.ReleaseAllItems(maxCount);
  // A slide still running would keep writing the position of an item that is on its way out.
  for (const ItemRef& item : released) StopSlide(item);
  return released;
}

void ZizoVazaGarageController::OnTouchDown(Vec2 /*worldPos*/, TouchContext context) {
  // The press itself releases nothing; that is left to the listeners of OnTapped.
  if (!IsComplete() && !IsLocked()) OnTapped.Emit(*this, context);
}

}  // namespace zv
