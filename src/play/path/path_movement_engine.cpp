#include "play/path/path_movement_engine.h"

#include <algorithm>
#include <tuple>

#include "play/items/item_controller.h"
#include "play/manager/win_rush_state.h"
#include "play/path/item_path_movement.h"
#include "play/path/path_controller.h"
#include "play/path/path_gate_manager.h"

namespace zv {
namespace {

/// A car this near is the car itself, a lap ahead.
constexpr float kSamePlace = 0.001f;
/// A smaller correction is not worth another sweep.
constexpr float kAdvanceTolerance = 0.00001f;

}  // namespace

void PathMovementEngine::PrepareFrame(float dt) {
  CollectRiders();
  if (_riders.empty()) return;

  FormChains();
  for (const auto& gate : _gates.ActiveGates()) MarkYieldingChain(*gate);

  const float cruiseSpeed = CruiseSpeed();
  for (Rider& rider : _riders) {
    FindObstacle(rider);
    rider.advance = std::min(dt, ItemPathMovement::MaxMovementDeltaTime) * cruiseSpeed;
  }
  RelaxAdvances();

  for (const Rider& rider : _riders) {
    const ItemRef& car = *rider.car;
    car->FrameContext = {.CruiseSpeed = cruiseSpeed,
                         .Spacing = rider.spacing,
                         .GapToAhead = rider.gap,
                         .AheadAdvance = AheadAdvance(rider),
                         .ShouldHardStop = _chains[rider.chain].Yielding && _gates.IsInActiveYieldZone(car),
                         .WaitingForRelease = rider.inGateQueue};
  }
}

float PathMovementEngine::CruiseSpeed() const {
  const float speed = _owner.Speed();
  return ZizoVazaWinRushState::IsActive ? std::max(speed, speed * ZizoVazaWinRushState::SpeedMultiplier) : speed;
}

void PathMovementEngine::CollectRiders() {
  _riders.clear();
  for (const ItemRef& car : _owner.Items()) {
    if (!car || !car->IsOnPath()) continue;
    _riders.push_back({.car = &car,
                       .position = WrapPathDistance(car->DistanceTraveled(), _owner.Length()),
                       .extra = car->ExtraCenterSpacing()});
  }
  // Ties go by the order of the owner's list.
  std::ranges::sort(_riders, {}, [](const Rider& rider) { return std::tuple(rider.position, rider.car); });
}

const PathMovementEngine::Rider& PathMovementEngine::AheadOf(const Rider& rider) const {
  return &rider == &_riders.back() ? _riders.front() : *(&rider + 1);
}

float PathMovementEngine::GapToCarAhead(const Rider& rider) const {
  const float gap = _owner.ForwardArcDist(rider.position, AheadOf(rider).position);
  return gap < kSamePlace ? _owner.Length() : gap;
}

float PathMovementEngine::AheadAdvance(const Rider& rider) const {
  return rider.gateBound ? 0 : AheadOf(rider).advance;
}

bool PathMovementEngine::FollowsClosely(const Rider& rider) const {
  return GapToCarAhead(rider) <= (_owner.EffectiveSpacing() + AheadOf(rider).extra + rider.extra) * ChainBreakRatio;
}

void PathMovementEngine::FormChains() {
  _chains.clear();
  bool startsChain = true;
  for (Rider& rider : _riders) {
    if (startsChain) _chains.emplace_back();
    rider.chain = static_cast<int>(_chains.size()) - 1;
    startsChain = !FollowsClosely(rider);
  }
  if (startsChain) return;

  // The last chain runs on across the path's start, into the first.
  const int lastChain = _riders.back().chain;
  for (Rider& rider : _riders) {
    if (rider.chain == lastChain) rider.chain = 0;
  }
}

void PathMovementEngine::MarkYieldingChain(const ActiveGate& gate) {
  const Rider* nearest = nullptr;
  float nearestUpstream = 0;
  for (const Rider& rider : _riders) {
    if (!gate.Blocks.contains(*rider.car)) continue;
    const float upstream = SignedPathDistance(gate.EntryDist, rider.position, _owner.Length());
    const bool isInClearance =
        upstream > -std::max(0.0f, gate.ClearanceRadiusDownstream) && upstream < std::max(0.0f, gate.ClearanceRadius);
    if (isInClearance || (nearest && upstream >= nearestUpstream)) continue;
    nearest = &rider;
    nearestUpstream = upstream;
  }
  if (nearest) _chains[nearest->chain].Yielding = true;
}

void PathMovementEngine::FindObstacle(Rider& rider) const {
  rider.gap = GapToCarAhead(rider);
  float obstacleExtra = AheadOf(rider).extra;

  for (const auto& gate : _gates.ActiveGates()) {
    const float* stop = gate->Blocks.Find(*rider.car);
    if (!stop) continue;
    rider.inGateQueue = true;
    const float toStop = _owner.ForwardArcDist(rider.position, *stop);
    const float stopExtra = gate->AheadExtra.ValueOr(*rider.car, AheadOf(rider).extra);
    if (toStop < _owner.Length() / 2 && toStop - stopExtra <= rider.gap - obstacleExtra) {
      rider.gap = toStop;
      rider.gateBound = true;
      obstacleExtra = stopExtra;
    }
  }

  // A free car that is a little too close keeps its gap instead of braking, or a full path would stand still.
  const float extras = obstacleExtra + rider.extra;
  const float full = extras + _owner.EffectiveSpacing();
  rider.spacing = rider.gateBound ? full : Clamp(rider.gap, extras + _owner.TightestSpacing(), full);
}

/// Cuts each car's advance down to what the obstacle ahead of it leaves. One sweep from the front settles a queue,
/// unless it reaches across the path's start.
void PathMovementEngine::RelaxAdvances() {
  bool changed = true;
  for (std::size_t sweep = 0; changed && sweep < _riders.size(); ++sweep) {
    changed = false;
    for (auto rider = _riders.rbegin(); rider != _riders.rend(); ++rider) {
      const float room = std::max(0.0f, AheadAdvance(*rider) + rider->gap - rider->spacing);
      if (room >= rider->advance - kAdvanceTolerance) continue;
      rider->advance = room;
      changed = true;
    }
  }
}

}  // namespace zv
