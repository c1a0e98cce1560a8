#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "play/containers/container_like.h"
#include "play/release/box_release_session.h"

namespace zv {

class ZizoVazaPathController;
struct ActiveGate;

/// Turns a box's tapped cars into traffic. It queues them at the gate, reserves their landing point on the path, and
/// lets them go one at a time, each when the landing is clear and the one before it has moved on.
class BoxReleaseOrchestrator : public Tracked {
 public:
  /// The second lane sets off after the time that a car needs for this much of the spacing.
  static constexpr float ChainStaggerCadenceRatio = 1.0f / 3;
  static constexpr float LandingToleranceRatio = 0.02f;

  /// The container must be a component, on which the routines run.
  explicit BoxReleaseOrchestrator(IContainerLike& container) : _container(container) {}

  /// Before the first tap.
  void Init(ZizoVazaPathController* pathCtrl);
  /// Starts a session with the cars that a tap took out of the container, or adds them to the running one.
  void OnTapped(const ItemList& items);
  /// Forgets cars that have been taken off the board.
  void PruneRemovedSessionItems(const ItemList& removedItems);
  /// Takes back the cars of an undone tap, while those of earlier taps go on. When there are none, the session ends at
  /// once, `IsReleasing` with it. Stopping the cars' flights and their count on the path is left to the caller.
  void Withdraw(const ItemList& items);
  /// Abandons everything, but leaves the container's `IsReleasing` to the caller.
  void Reset();

  const BoxReleaseSession& Session() const { return _session; }
  bool IsExpandableBox() const;
  float ChainStaggerDelay() const;

 protected:
  virtual void AppendToSession(const ItemList& items);
  /// Tested once a frame while a car waits.
  virtual bool MayReleaseNext();
  virtual void ReleaseNextItem();

  void Enlist(const ItemList& items);
  /// Also works out how late a release would be, and breaks a standstill.
  bool WaitReleaseClear();
  void LaunchNext();

 private:
  struct StagingMove {
    ItemRef item;
    RoutineHandle routine;
  };

  Component& Runner() const;
  Routine ReleaseTriggerMonitorRoutine();
  void OnReleaseDone(const ItemRef& item);
  bool Forget(const ItemRef& item);
  void UnregisterGateIfAllLanded();
  void EndSession();

  void CalculateEntryPoint();
  void RegisterGate();
  void UnregisterGate();
  const ActiveGate* Gate() const;

  bool IsInChainA(const ItemRef& item) const;
  void MoveChainToStaging(const ItemList& chain, float startDelay);
  Routine MoveItemToStaging(ItemRef item, Vec3 target, float speed, float delay);
  bool IsStaging(const ItemRef& item) const;
  void StopStaging(const ItemRef& item);
  void BrakeInBox(const ItemRef& item);

  bool IsBlockedByForeign(const ZizoVazaItemController& next) const;
  /// No car on the path or about to land on it is in the window around the landing point. True without a gate.
  bool IsEntryClear(const ZizoVazaItemController& next) const;
  bool IsPathTrafficClear(const ActiveGate& gate, const ZizoVazaItemController& next) const;
  bool IsOtherLandingNear(const ActiveGate& gate, const ZizoVazaItemController& next) const;
  /// There is room behind `prev`; `lateness` is the seconds since there has been.
  bool IsPrevCarCleared(const ZizoVazaItemController* prev, const ZizoVazaItemController& next, float& lateness) const;
  float EstimateReleaseArc(const ZizoVazaItemController& item) const;
  /// How far a car on the path will move, at its present pace, during a flight of that length.
  float AdvanceDuringFlight(const ZizoVazaItemController& car, float arcLength) const;
  void BreakReleaseDeadlock();

  IContainerLike& _container;
  BoxReleaseSession _session;
  Ref<ZizoVazaPathController> _pathCtrl;
  float _entryDist = 0;
  Vec3 _entryLevel{0};
  float _entryRot = 0;
  bool _hasGate = false;
  /// The release monitor.
  RoutineHandle _releaseRoutine;
  std::vector<StagingMove> _stagingMoves;
  bool _heldByForeign = false;
  /// The last test failed only for the spacing to the previous car.
  bool _heldByCadence = false;
  float _releaseLateBy = 0;
  /// They have played the brake reaction and not moved since.
  ItemList _brakedInBox;
};

}  // namespace zv
