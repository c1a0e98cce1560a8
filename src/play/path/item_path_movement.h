#pragma once

#include "engine/base/ref.h"
#include "engine/task/routine.h"

namespace zv {

class BakedPath;
class IContainerLike;
class ZizoVazaItemController;

/// One car's ride on the path: how far it has come, and the guard that keeps it out of the box that it has just left.
class ItemPathMovement {
 public:
  /// A longer frame moves a car as far as one of this length, so that it cannot jump over its box.
  static constexpr float MaxMovementDeltaTime = 0.033f;
  static constexpr float TunnelTrailHideSeconds = 0.25f;

  explicit ItemPathMovement(ZizoVazaItemController& owner) : _owner(owner) {}

  /// Starts a ride, until whose end `path` must live. The source guard lasts `sourceUnlockDist`, or one lap when that
  /// is negative.
  void PlaceOnPath(const BakedPath& path, float startDistance, IContainerLike* sourceBox, float sourceUnlockDist);
  void Reset();

  void SetInitialVelocity(float speed);
  /// Moves and poses a car that is on the path.
  void Step(float targetSpeed, float dt);

  /// A car on the path may enter any box but its source. That one opens to it at the end of the guard, or, when
  /// `minRelaxedTimeSeconds` is not negative, after that long on the path.
  bool CanEnterBox(const IContainerLike& box, float minRelaxedTimeSeconds) const;

  /// Null off the path.
  const BakedPath* Path() const { return _path; }
  /// Grows from lap to lap.
  float DistanceTraveled() const { return _distanceTraveled; }
  float Velocity() const { return _velocity; }
  /// Null once the guard has ended.
  IContainerLike* SourceBox() const { return _sourceBox.Get(); }

 private:
  int LapAt(float distance) const;
  void HideTrailThroughTunnel();
  Routine ResumeTrail();

  ZizoVazaItemController& _owner;
  const BakedPath* _path = nullptr;
  float _distanceTraveled = 0;
  float _velocity = 0;
  int _lapsCompleted = 0;
  RoutineHandle _trailResume;
  Ref<IContainerLike> _sourceBox;
  float _sourceBoxUnlockDist = 0;
  double _pathPlaceTime = 0;
};

}  // namespace zv
