/*
 * Advances one item along a baked path and keeps its distance, lap and source box guard.
 * PlaceOnPath starts the ride, Step moves the item and poses it through its owner, and Reset ends
 * it. The distance is not wrapped, so both the guard and the tunnel crossing are found by plain
 * comparison.
 */
#include "play/path/item_path_movement.h"

#include <limits>

#include "engine/base/time.h"
#include "play/items/item_controller.h"
#include "play/path/baked_path.h"

namespace zv {
namespace {

// Keeps the lap division finite on a path of no length.
constexpr float kShortestLap = 0.0001f;

}  // namespace

void ItemPathMovement::PlaceOnPath(const BakedPath& path, float startDistance, IContainerLike* sourceBox,
                                   float sourceUnlockDist) {
  _path = &path;
  _sourceBox = Ref(sourceBox);
  _distanceTraveled = startDistance;
  // A start at 3 with a guard of 2 unlocks at 5; a negative guard on a path of length 20 unlocks
  // at 23.
  _sourceBoxUnlockDist = startDistance + (sourceUnlockDist >= 0 ? sourceUnlockDist : path.TotalLength());
  _pathPlaceTime = Time::Now();
  _lapsCompleted = LapAt(startDistance);

  _owner.SetState(ItemState::OnPath);
  _owner.SetSorting({}, 0);
  _owner.ApplyPathPose(path, startDistance, std::numeric_limits<float>::max(), true);
  _owner.PlayRun();
}

void ItemPathMovement::Reset() {
  // A resume still pending from this ride could otherwise switch the trail on early in the next.
  _trailResume.Stop();
  _path = nullptr;
  _distanceTraveled = 0;
  _velocity = 0;
  _lapsCompleted = 0;
  _sourceBox = nullptr;
  _sourceBoxUnlockDist = 0;
  _pathPlaceTime = 0;
}

void ItemPathMovement::SetInitialVelocity(float speed) { _velocity = std::max(0.0f, speed); }

void ItemPathMovement::Step(float targetSpeed, float dt) {
  if (!_owner.IsOnPath() || !_path) return;

  const float step = std::min(dt, MaxMovementDeltaTime);
  _velocity = targetSpeed;
  _distanceTraveled += targetSpeed * step;
  if (_distanceTraveled >= _sourceBoxUnlockDist) _sourceBox = nullptr;

  // On a tunnel of length 20, a step from 19.9 to 20.1 changes the lap from 0 to 1.
  const bool cameThroughTunnel = _path->Type() == PathType::Tunnel && LapAt(_distanceTraveled) != _lapsCompleted;
  _owner.ApplyPathPose(*_path, _distanceTraveled, step, cameThroughTunnel);
  if (cameThroughTunnel) {
    _lapsCompleted = LapAt(_distanceTraveled);
    HideTrailThroughTunnel();
  }
}

bool ItemPathMovement::CanEnterBox(const IContainerLike& box, float minRelaxedTimeSeconds) const {
  if (!_owner.IsOnPath()) return false;
  // Step clears the source once the unlock distance is reached, so from then on the box is open
  // here whatever time is asked for.
  if (&box != SourceBox()) return true;
  if (minRelaxedTimeSeconds < 0) return _distanceTraveled >= _sourceBoxUnlockDist;
  return Time::Now() - _pathPlaceTime >= minRelaxedTimeSeconds;
}

int ItemPathMovement::LapAt(float distance) const {
  return FloorToInt(distance / std::max(_path->TotalLength(), kShortestLap));
}

void ItemPathMovement::HideTrailThroughTunnel() {
  if (!_owner.Model()) return;
  // Left on, the trail would streak across the board from one portal to the other.
  _owner.SetTrailActive(false);
  // A second crossing restarts the full wait.
  _trailResume.Stop();
  _trailResume = _owner.StartRoutine(ResumeTrail());
}

Routine ItemPathMovement::ResumeTrail() {
  co_await Delay(TunnelTrailHideSeconds);
  if (_owner.IsOnPath()) _owner.SetTrailActive(true);
}

}  // namespace zv
