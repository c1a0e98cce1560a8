/*
 * Owns the traffic state of one level and drives the helpers that move, route and gate its cars. A
 * release first reserves room as an in-flight item, then TryAddItem lands it on the path, and
 * finally it leaves through RemoveItemFromPath or the per-frame clean-up. Those changes feed the
 * occupancy, from which spacing and speed are derived, and most of them ask the router to assign
 * boxes again. Initialize must come before the frame update does any work, because the router's
 * existence marks the controller as ready.
 */
#include "play/path/path_controller.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "board/builder/level_builder.h"
#include "board/config/zizo_vaza_config.h"
#include "core/assets/asset_service.h"
#include "core/config/config_service.h"
#include "core/time/time_update_service.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_manager.h"
#include "engine/base/log.h"
#include "play/containers/box_controller.h"
#include "play/items/item_controller.h"
#include "play/path/path_gate_manager.h"
#include "play/path/path_movement_engine.h"
#include "play/path/path_proximity_scanner.h"
#include "play/path/path_router.h"

namespace zv {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::max();
constexpr float kSmallestEntryOffset = 0.001f;
// Keeps ToLevelSpeed from dividing by zero.
constexpr float kSmallestItemSpeed = 0.001f;

float CarLength() { return ZizoVazaPathController::CarBodyLength * ZizoVazaLevelBuilder::ItemScale(); }

/// In capacity units.
int WeightOf(const ZizoVazaItemController* item) { return item && item->IsLongItem() ? 2 : 1; }

/// Destroyed, or back in its pool.
bool IsGone(const ItemRef& item) { return !item || !item->GetNode().IsActiveInHierarchy(); }

// The catch-up factor may not slow cars down, and negative distances become 0. Capacity and speed
// pass through unchanged, so code that divides by capacity guards itself.
PathSettings Sanitized(PathSettings settings) {
  settings.catchUpBoost = std::max(1.0f, settings.catchUpBoost);
  settings.gateEntryOffsetWorld = std::max(0.0f, settings.gateEntryOffsetWorld);
  settings.minSpacing = std::max(0.0f, settings.minSpacing);
  settings.maxSpacing = std::max(0.0f, settings.maxSpacing);
  if (settings.fullPathSpeedMultiplier <= 0) settings.fullPathSpeedMultiplier = 1;
  if (settings.speedMultiplier <= 0) settings.speedMultiplier = 1;
  return settings;
}

}  // namespace

// The gate manager exists from construction, so the gate calls work before Initialize; the other
// helpers are made there.
ZizoVazaPathController::ZizoVazaPathController() : _gateManager(std::make_unique<PathGateManager>(*this)) {}

// Defined here because the unique pointers need the complete helper types to destroy them.
ZizoVazaPathController::~ZizoVazaPathController() = default;

void ZizoVazaPathController::OnEnable() {
  TimeUpdateService::RegisterUpdatePerFrame(this);
  // Loading goes on by itself; until the clip arrives, UpdateFootsteps returns early.
  SetUpFootsteps().Forget();
}

void ZizoVazaPathController::OnDisable() {
  TimeUpdateService::RemoveUpdatePerFrame(this);
  if (_footstepAudioSource) _footstepAudioSource->Stop();
}

void ZizoVazaPathController::Initialize(BakedPath path, const BoxList& boxes, const PathSettings& settings) {
  _path = std::move(path);
  _settings = Sanitized(settings);
  _capacity = settings.capacity;

  // The path and capacity are in place before the helpers are built, and the helpers before the
  // boxes, since Serve registers each box with the router.
  _router = std::make_unique<PathRouter>(*this, _boxArcDist);
  _movement = std::make_unique<PathMovementEngine>(*this, *_gateManager);
  _proximity = std::make_unique<PathProximityScanner>(*this, _boxEntryDist, *_gateManager, *_router);
  _router->AfterRouteAll.Connect(this, [this] { OnRoutingComplete.Emit(); });

  RecomputeSpacing();
  WarnIfTooShort();
  for (const auto& box : boxes) Serve(*box);
}

void ZizoVazaPathController::RegisterGarageEvents(IContainerLike* garage) {
  if (garage) garage->OnPostRelease.Connect(this, [this](IContainerLike&) { TriggerRouteAll(); });
}

void ZizoVazaPathController::RegisterBox(ZizoVazaBoxController* box) {
  // Serving a box twice would duplicate its entries in the parallel lists and connect its signals
  // again.
  if (!box || !IsInitialized() || PathProximityScanner::IndexOf(_boxes, box) >= 0) return;
  Serve(*box);
  TriggerRouteAll();
}

// The three lists grow together here, so that one index finds a box, its gate distance and its
// entry distance. The gate point is brought into the node's space first, because the path is
// stored there.
void ZizoVazaPathController::Serve(ZizoVazaBoxController& box) {
  const float gateDist = _path.FindNearestDistance(GetNode().ToLocal(box.GatePoint().Position()));
  _boxes.emplace_back(box);
  _boxArcDist.push_back(gateDist);
  _boxEntryDist.push_back(WrapPathDistance(EntryDistAt(gateDist), Length()));
  _router->EnsureBoxRegistered(&box);

  const auto reroute = [this](IContainerLike&) { TriggerRouteAll(); };
  box.OnPostRelease.Connect(this, reroute);
  box.OnArrived.Connect(this, reroute);
}

// Steps off along the path's direction at the gate, then looks for the nearest place on the path.
// On a straight stretch a gate at 4 with an offset of 0.5 gives 4.5; on a bend the result can
// differ from that sum.
float ZizoVazaPathController::EntryDistAt(float gateDist) const {
  if (_settings.gateEntryOffsetWorld <= kSmallestEntryOffset) return gateDist;
  const Vec2 direction = Normalized(Vec2(_path.GetDirectionAtDistance(gateDist)));
  const Vec2 entry = Vec2(_path.GetPositionAtDistance(gateDist)) + direction * _settings.gateEntryOffsetWorld;
  return _path.FindNearestDistance(Vec3(entry, 0));
}

void ZizoVazaPathController::WarnIfTooShort() const {
  // A length of 18 shared by a capacity of 12 leaves 1.5 from centre to centre, too little for a
  // car 1.8 long.
  if (FullPathSpacing() >= CarLength()) return;
  Log::Warning(
      fmt::format("[ZizoVaza.PathInit] Path quá ngắn cho capacity: L={:.2f}, Capacity={} ⇒ tâm-tâm {:.2f} "
                  "< thân xe {:.2f} — xe sẽ chồng lên nhau khi path đầy.",
                  Length(), _capacity, FullPathSpacing(), CarLength()));
}

void ZizoVazaPathController::UpdatePerFrame(float dt) {
  if (!IsInitialized()) return;

  // The order matters: cars that are gone leave the list before spacing is computed, and gates and
  // the movement engine are prepared before any car moves. Entering boxes is tested on the new
  // positions.
  DropPooledItems();
  RecomputeSpacing();
  _gateManager->RefreshGates();
  _movement->PrepareFrame(dt);
  for (const ItemRef& car : _items) {
    if (car) car->UpdatePerFrame(dt);
  }
  _proximity->CheckProximity();
  _proximity->CleanDoneItems();
  PruneInFlight();
  UpdateFootsteps();

  // Routing comes before the loss test, or a box that has just opened would be missed.
  if (HasUntargetedPathCars()) TriggerRouteAll();
  // Occupancy is compared first, so the deadlock search runs only when the path is full. The
  // signal repeats in each frame while this holds.
  if (!_isPaused && OccupiedCount() >= _capacity && IsDeadlocked()) OnLose.Emit();
}

void ZizoVazaPathController::DropPooledItems() {
  const auto dropped = std::erase_if(_items, [this](const ItemRef& car) {
    if (!IsGone(car)) return false;
    // A pooled car still exists and may hold a place in a box, so it gives that up; a destroyed
    // one has nothing left to call.
    if (car) car->UnassignFromBox();
    _gateManager->OnItemRemovedFromPath(car);
    return true;
  });
  // Routing again is needed only when the list has changed.
  if (dropped == 0) return;
  MarkLongCountDirty();
  TriggerRouteAll();
}

// Ends flights that nobody reported as finished. An outgoing item gives back its room once it is
// gone, on the path or done. Its entry goes at the same moment, so a late NotifyReleaseFinished
// for that item finds nothing to give back.
void ZizoVazaPathController::PruneInFlight() {
  _inFlightOut.EraseIf([this](const auto& flight) {
    const ItemRef& item = flight.first;
    if (!IsGone(item) && !item->IsOnPath() && item->State() != ItemState::Done) return false;
    _inFlightCount = std::max(0, _inFlightCount - WeightOf(item.Get()));
    return true;
  });
  _inFlightIn.EraseIf([](const auto& flight) {
    const ItemRef& item = flight.first;
    return IsGone(item) || item->State() == ItemState::InBox || item->State() == ItemState::Done;
  });
}

/// The gap that spreads `Capacity` cars evenly, within its bounds, and less when the present cars would not fit at it.
void ZizoVazaPathController::RecomputeSpacing() {
  // Take length 20, capacity 10, a car length of 1.8 and a minimum gap of 0.5. The even gap is
  // 0.2, which the minimum raises to 0.5. With 10 units occupied only 2 of free length remain, so
  // the fill gap of 0.2 wins and the spacing is 2.
  const float itemScale = ZizoVazaLevelBuilder::ItemScale();
  const float carLength = CarBodyLength * itemScale;
  const float maxGap = _settings.maxSpacing > 0 ? _settings.maxSpacing * itemScale : kUnbounded;
  const float capacityGap = Clamp(FullPathSpacing() - carLength, _settings.minSpacing * itemScale, maxGap);

  const int occupied = OccupiedCount();
  const float freeLength = Length() - carLength * static_cast<float>(occupied);
  // A long car takes two body lengths but needs one gap, hence the division by cars and not by
  // units. When the bodies alone exceed the path, this gap turns negative.
  const float fillGap = freeLength / static_cast<float>(std::max(1, OccupiedCarCount(occupied)));

  _gapSpacing = std::min(capacityGap, fillGap);
  _effectiveSpacing = carLength + _gapSpacing;
}

float ZizoVazaPathController::BoxArcDist(const ZizoVazaBoxController* box) const {
  const int index = PathProximityScanner::IndexOf(_boxes, box);
  return index < 0 ? 0 : _boxArcDist[index];
}

float ZizoVazaPathController::EntryDistFor(const IContainerLike* container) const {
  const int index = PathProximityScanner::IndexOf(_boxes, container);
  // Zero is a real place on the path, so an unknown container needs a value outside the range.
  return index < 0 ? -1 : _boxEntryDist[index];
}

// The settings keep their capacity, so BaseCapacity still reports the level's own value. Spacing
// is recomputed at once, so landings before the next frame already use it.
void ZizoVazaPathController::AddCapacity(int extra) {
  if (extra <= 0 || !IsInitialized()) return;
  _capacity += extra;
  RecomputeSpacing();
  Log::Info(fmt::format("[ZizoVaza.PathInit] +Capacity={} (session-only) → Capacity={} (Base={}), MaxSpacing={:.2f}",
                        extra, _capacity, BaseCapacity(), _effectiveSpacing));
}

// The count is cached because occupancy is asked for many times a frame. Any change to the list
// must set the dirty flag, or occupancy, spacing and speed all use a stale number.
int ZizoVazaPathController::LongitemCount() const {
  if (std::exchange(_longCountDirty, false)) {
    const auto isLong = [](const ItemRef& car) { return car && car->IsLongItem(); };
    _longOnPath = static_cast<int>(std::ranges::count_if(_items, isLong));
  }
  return _longOnPath;
}

// Takes away the extra unit of each long car, on the path or in flight. Three cars on the path,
// one of them long, plus one long car in flight occupy 6 units; 6 - 1 - 1 gives 4 cars.
int ZizoVazaPathController::OccupiedCarCount(int occupied) const {
  int cars = occupied - LongitemCount();
  for (const auto& [item, source] : _inFlightOut) cars -= WeightOf(item.Get()) - 1;
  return cars;
}

float ZizoVazaPathController::SpeedMultiplier() const {
  // Without capacity there is no load to divide by, so the plain multiplier applies. Otherwise a
  // path half full with a full-path multiplier of 0.6 runs at 0.8 of it.
  if (_capacity <= 0) return _settings.speedMultiplier;
  const float load = static_cast<float>(OccupiedCount()) / static_cast<float>(_capacity);
  return _settings.speedMultiplier * Lerp(1.0f, _settings.fullPathSpeedMultiplier, load);
}

// The configured speed keeps its ratio to the tuned item speed: with a nominal speed of 3 and a
// tuned speed of 6, a configured 4 becomes 2.
float ZizoVazaPathController::ToLevelSpeed(float configSpeed) const {
  const float tunedSpeed = ConfigService::Get<ZizoVazaConfig>().car.itemSpeed;
  return NominalSpeed() * configSpeed / std::max(kSmallestItemSpeed, tunedSpeed);
}

bool ZizoVazaPathController::IsInFlightOut(ZizoVazaItemController& item) const { return _inFlightOut.contains(item); }

void ZizoVazaPathController::NotifyReleaseStarted(ZizoVazaItemController* item, IContainerLike* sourceBox) {
  if (!item) return;
  // A repeated start replaces the source box but reserves no second room. The test must precede
  // the insertion, which would make it false.
  if (!_inFlightOut.contains(Ref(item))) _inFlightCount += WeightOf(item);
  _inFlightOut.insert_or_assign(Ref(item), Ref(sourceBox));
}

void ZizoVazaPathController::NotifyReleaseFinished(ZizoVazaItemController* item) {
  // An item that is no longer in flight has given its room back already; doing so again would take another car's.
  if (!item || _inFlightOut.erase(Ref(item))) _inFlightCount = std::max(0, _inFlightCount - WeightOf(item));
  // Boxes are assigned again once no release holds room.
  if (_inFlightCount == 0) TriggerRouteAll();
}

void ZizoVazaPathController::NotifyEnterStarted(ZizoVazaItemController* item, IContainerLike* targetBox) {
  // The entry lasts until PruneInFlight sees the item parked, done or gone.
  if (item) _inFlightIn.insert_or_assign(Ref(item), Ref(targetBox));
}

void ZizoVazaPathController::TryAddItem(ZizoVazaItemController& item, float startDistance, IContainerLike* sourceBox) {
  // The source's gate decides how far the item must ride before it may go back in; without a gate,
  // -1 asks for a whole lap.
  const ActiveGate* gate = FindGateBySource(sourceBox);
  item.PlaceOnPath(_path, startDistance, sourceBox, gate ? gate->ClearanceRadiusDownstream : -1);
  // The nominal speed ignores a pause, so an item that lands during one does not start with speed
  // 0.
  item.SetInitialPathVelocity(NominalSpeed());
  // Until other values are set, the item rides as if no car were ahead.
  item.FrameContext = {.CruiseSpeed = NominalSpeed(), .Spacing = _effectiveSpacing, .GapToAhead = kUnbounded};

  _items.emplace_back(item);
  MarkLongCountDirty();
  _gateManager->OnItemAddedToPath(item);
  TriggerRouteAll();
}

void ZizoVazaPathController::RemoveItemFromPath(ZizoVazaItemController& item) {
  // An item that is not listed changes nothing, so calling this twice does no harm.
  if (std::erase(_items, &item) == 0) return;
  MarkLongCountDirty();
  _gateManager->OnItemRemovedFromPath(item);
  TriggerRouteAll();
  // Spreads the freed room now instead of in the next frame.
  RecomputeSpacing();
}

// Distances are measured forwards round the path, so a car just behind counts as nearly a lap
// ahead. On a length of 20, from 19 to a car at 1 is 2; a spacing of 1.5 leaves 0.5. With no other
// car the room is unbounded.
float ZizoVazaPathController::RoomAhead(float dist, const ZizoVazaItemController& item) const {
  float room = kUnbounded;
  for (const ItemRef& other : _items) {
    if (!other || other == &item || !other->IsOnPath()) continue;
    const float spacing = _effectiveSpacing + other->ExtraCenterSpacing() + item.ExtraCenterSpacing();
    room = std::min(room, ForwardArcDist(dist, other->DistanceTraveled()) - spacing);
  }
  return std::max(0.0f, room);
}

// Garage signals may be connected before Initialize, when there is no router yet; such a request
// is dropped.
void ZizoVazaPathController::TriggerRouteAll() {
  if (_router) _router->RouteAll();
}

bool ZizoVazaPathController::HasUntargetedPathCars() const { return _router && _router->HasUntargetedPathCars(); }

bool ZizoVazaPathController::WillWinAfterRouting() const { return _router && _router->WillWinAfterRouting(); }

bool ZizoVazaPathController::IsDeadlocked() const { return _proximity && _proximity->DetectLose(); }

ActiveGate& ZizoVazaPathController::RegisterGate(float dist, IContainerLike* sourceBox) {
  return _gateManager->Register(dist, sourceBox);
}

void ZizoVazaPathController::UnregisterGate(float dist, const IContainerLike* sourceBox) {
  _gateManager->Unregister(dist, sourceBox);
}

ActiveGate* ZizoVazaPathController::FindGate(float dist, const IContainerLike* sourceBox) const {
  return _gateManager->FindGate(dist, sourceBox);
}

ActiveGate* ZizoVazaPathController::FindGateBySource(const IContainerLike* sourceBox) const {
  return _gateManager->FindGateBySource(sourceBox);
}

bool ZizoVazaPathController::IsLandingHeld(float dist, const IContainerLike* sourceBox, float extra) const {
  return _gateManager->IsLandingHeld(dist, sourceBox, extra);
}

void ZizoVazaPathController::ForceClearGateBlocks(float dist, const IContainerLike* sourceBox) {
  _gateManager->ForceClearBlocks(dist, sourceBox);
}

Task<> ZizoVazaPathController::SetUpFootsteps() {
  if (!_footstepAudioSource) _footstepAudioSource = GetNode().Add<AudioSource>();
  // Enabling again keeps a clip that is already loaded.
  if (_footstepAudioSource->clip) co_return;
  auto clip = co_await AssetService::LoadSoundAsync(NameOf(SoundEffectName::ingame_animal_footstep));
  // The audio source may have been destroyed during the load, so it is tested again.
  if (_footstepAudioSource) _footstepAudioSource->clip = std::move(clip);
}

void ZizoVazaPathController::UpdateFootsteps() {
  AudioSource* footsteps = _footstepAudioSource.Get();
  if (!footsteps || !footsteps->clip) return;

  if (footsteps->Volume() != SoundManager::EffectsVolume()) footsteps->SetVolume(SoundManager::EffectsVolume());
  const bool isWalking = !_isPaused && !_items.empty();
  // Play and Stop are called only when the wanted state differs from the current one. A clip that
  // has run out no longer counts as playing and is started again while cars remain.
  if (isWalking == footsteps->IsPlaying()) return;
  if (isWalking) {
    footsteps->Play();
  } else {
    footsteps->Stop();
  }
}

}  // namespace zv
