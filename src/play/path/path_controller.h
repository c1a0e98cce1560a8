#pragma once

#include <memory>
#include <vector>

#include "board/storage/slot_table.h"
#include "core/time/update_modules.h"
#include "engine/scene/component.h"
#include "play/path/active_gate.h"
#include "play/path/baked_path.h"
#include "play/path/path_distance.h"

namespace zv {

class AudioSource;
class IContainerLike;
class PathGateManager;
class PathMovementEngine;
class PathProximityScanner;
class PathRouter;
class ZizoVazaBoxController;

/// How the traffic of one level runs, in level units.
struct PathSettings {
  int capacity = 0;
  float speed = 0;
  float catchUpBoost = 1;
  /// How far past a box's gate its cars turn in.
  float gateEntryOffsetWorld = 0;
  /// How fast cars leave their boxes; the release moves read their own speeds from the tuning.
  float boxExitSpeed = 0;
  /// Reached when the path is full, on top of `speedMultiplier`. For both, 0 or less counts as 1.
  float fullPathSpeedMultiplier = 1;
  float speedMultiplier = 1;
  /// Bounds of the gap between cars, in item scales; a maximum of 0 is none.
  float minSpacing = 0;
  float maxSpacing = 0;
};

/// The conveyor of one level: its path, the cars that ride it, and its capacity. It runs the traffic once a frame.
/// Occupancy and capacity count a long car as two. Its node's space is level space.
class ZizoVazaPathController final : public Component, public IUpdatePerFrame {
 public:
  /// In item scales.
  static constexpr float CarBodyLength = 1.8f;

  using BoxList = std::vector<Ref<ZizoVazaBoxController>>;
  using InFlightMap = OrderedMap<ItemRef, Ref<IContainerLike>>;

  ZizoVazaPathController();
  ~ZizoVazaPathController() override;

  // Set-up. The subscriptions to boxes and garages end with the controller.

  /// Once, when the boxes stand in their places.
  void Initialize(BakedPath path, const BoxList& boxes, const PathSettings& settings);
  /// Every release of that garage re-routes.
  void RegisterGarageEvents(IContainerLike* garage);
  /// A box that was built after `Initialize`.
  void RegisterBox(ZizoVazaBoxController* box);

  void UpdatePerFrame(float dt) override;
  /// A pause stops the cars and the loss test; routing and entering go on.
  void Pause() { _isPaused = true; }
  void Resume() { _isPaused = false; }
  bool IsPaused() const { return _isPaused; }

  // The path.

  /// Of no length before `Initialize`.
  const BakedPath& Path() const { return _path; }
  float Length() const { return _path.TotalLength(); }
  float ForwardArcDist(float fromDist, float toDist) const { return ForwardPathDistance(fromDist, toDist, Length()); }
  const BoxList& Boxes() const { return _boxes; }
  /// The place nearest the box's gate; 0 for a box that the path does not serve.
  float BoxArcDist(const ZizoVazaBoxController* box) const;
  /// Where cars turn into the box; -1 for anything but a box that the path serves.
  float EntryDistFor(const IContainerLike* container) const;

  // Occupancy.

  int BaseCapacity() const { return _settings.capacity; }
  const PathSettings& Settings() const { return _settings; }
  int Capacity() const { return _capacity; }
  /// For the rest of the level.
  void AddCapacity(int extra);
  /// The cars on the path, oldest first.
  const ItemList& Items() const { return _items; }
  /// Call `MarkLongCountDirty` after changing it.
  ItemList& ItemsList() { return _items; }
  int ItemCount() const { return static_cast<int>(_items.size()); }
  int InFlightCount() const { return _inFlightCount; }
  int LongitemCount() const;
  void MarkLongCountDirty() { _longCountDirty = true; }
  /// The cars on the path and those being released onto it.
  int OccupiedCount() const { return ItemCount() + InFlightCount() + LongitemCount(); }
  /// How many cars that occupancy stands for.
  int OccupiedCarCount(int occupied) const;
  /// Released and not yet landed, with the container that each leaves.
  const InFlightMap& InFlightOut() const { return _inFlightOut; }
  bool IsInFlightOut(ZizoVazaItemController& item) const;
  /// Off the path and not yet parked, with the box that each enters.
  const InFlightMap& InFlightIn() const { return _inFlightIn; }

  // Spacing and speed.

  /// From centre to centre.
  float EffectiveSpacing() const { return _effectiveSpacing; }
  float GapSpacing() const { return _gapSpacing; }
  /// The spacing at which `Capacity` cars fill the path exactly.
  float FullPathSpacing() const { return Length() / static_cast<float>(std::max(1, _capacity)); }
  /// The closest that cars are allowed to ride.
  float TightestSpacing() const { return std::min(FullPathSpacing(), _effectiveSpacing); }
  float CatchUpBoost() const { return _settings.catchUpBoost; }
  /// Follows the load.
  float SpeedMultiplier() const;
  float NominalSpeed() const { return _settings.speed * SpeedMultiplier(); }
  float Speed() const { return _isPaused ? 0 : NominalSpeed(); }
  /// Scales a configured speed as the path's own is scaled. A pause does not lower it, so that a move which takes its
  /// speed once always ends.
  float ToLevelSpeed(float configSpeed) const;
  float ToLevelTurnSpeed(float configTurnSpeed) const { return SpeedMultiplier() * configTurnSpeed; }

  // Cars coming and going.

  void NotifyReleaseStarted(ZizoVazaItemController* item, IContainerLike* sourceBox);
  /// The item has landed, or its release was cut short.
  void NotifyReleaseFinished(ZizoVazaItemController* item);
  void NotifyEnterStarted(ZizoVazaItemController* item, IContainerLike* targetBox);
  /// Lands a released item, and routes it.
  void TryAddItem(ZizoVazaItemController& item, float startDistance, IContainerLike* sourceBox);
  /// Does nothing for an item that is not on the path.
  void RemoveItemFromPath(ZizoVazaItemController& item);
  /// How far `item` could go from `dist` before it came too close to a car; never negative.
  float RoomAhead(float dist, const ZizoVazaItemController& item) const;

  // Routing; see `PathRouter`.

  void TriggerRouteAll();
  bool HasUntargetedPathCars() const;
  bool WillWinAfterRouting() const;
  /// No release is under way and no car has anywhere to go, whether or not the path is full.
  bool IsDeadlocked() const;

  // Gates; see `PathGateManager`.

  ActiveGate& RegisterGate(float dist, IContainerLike* sourceBox);
  void UnregisterGate(float dist, const IContainerLike* sourceBox);
  ActiveGate* FindGate(float dist, const IContainerLike* sourceBox) const;
  ActiveGate* FindGateBySource(const IContainerLike* sourceBox) const;
  bool IsLandingHeld(float dist, const IContainerLike* sourceBox, float extra) const;
  void ForceClearGateBlocks(float dist, const IContainerLike* sourceBox);

  /// In every frame in which the path is full, jammed and not paused.
  Signal<> OnLose;
  Signal<> OnRoutingComplete;

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool IsInitialized() const { return _router != nullptr; }
  void Serve(ZizoVazaBoxController& box);
  float EntryDistAt(float gateDist) const;
  void WarnIfTooShort() const;
  void RecomputeSpacing();
  void DropPooledItems();
  void PruneInFlight();
  Task<> SetUpFootsteps();
  void UpdateFootsteps();

  BakedPath _path;
  PathSettings _settings;
  int _capacity = 0;
  bool _isPaused = false;
  float _effectiveSpacing = 0;
  float _gapSpacing = 0;

  /// Three parallel lists.
  BoxList _boxes;
  std::vector<float> _boxArcDist;
  std::vector<float> _boxEntryDist;

  ItemList _items;
  InFlightMap _inFlightOut;
  InFlightMap _inFlightIn;
  int _inFlightCount = 0;
  mutable int _longOnPath = 0;
  mutable bool _longCountDirty = false;

  Ref<AudioSource> _footstepAudioSource;
  std::unique_ptr<PathGateManager> _gateManager;
  std::unique_ptr<PathRouter> _router;
  std::unique_ptr<PathMovementEngine> _movement;
  std::unique_ptr<PathProximityScanner> _proximity;
};

}  // namespace zv
