/*
 * Works out how far every car on the path may move this frame, without moving any. Cars are sorted
 * by position and grouped into chains, and each gate marks the chain it holds up. Each car then
 * gets its nearest obstacle, which is the car ahead or a gate's stop, and the advances are cut
 * down until they fit together. The results go into each car's FrameContext. The per-car arrays
 * are indexed by sorted position, so their contents mean nothing once the cars are collected
 * again.
 */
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
  CollectCars();
  // Runs before the early return, so a path that has emptied does not keep last frame's chains and
  // their references to cars.
  RecycleChains();
  if (_sorted.empty()) return;

  EnsureCapacity(_sorted.size());
  FormChains();
  // Has to follow the joining of chains in FormChains, which resets the last chain and would lose
  // its flag.
  for (const auto& gate : _gates.ActiveGates()) MarkYieldingChain(*gate);

  const float cruiseSpeed = CruiseSpeed();
  for (std::size_t i = 0; i < _sorted.size(); ++i) {
    FindObstacle(i);
    // The time step is capped, so a long frame cannot turn into a leap. All gaps and advances must
    // be filled in before they are relaxed, since each car reads its neighbour's.
    _adv[i] = std::min(dt, ItemPathMovement::MaxMovementDeltaTime) * cruiseSpeed;
  }
  RelaxAdvances();

  for (std::size_t i = 0; i < _sorted.size(); ++i) {
    const ItemRef& car = *_sorted[i].car;
    car->FrameContext = {.CruiseSpeed = cruiseSpeed,
                         .Spacing = _spacing[i],
                         .GapToAhead = _gap[i],
                         .AheadAdvance = AheadAdvance(i),
                         .ShouldHardStop = _chainOf[i]->Yielding && _gates.IsInActiveYieldZone(car),
                         .WaitingForRelease = _inGateQueue[i]};
  }
}

float PathMovementEngine::CruiseSpeed() const {
  const float speed = _owner.Speed();
  // The larger value wins, so a multiplier below one cannot slow the cars.
  return ZizoVazaWinRushState::IsActive ? std::max(speed, speed * ZizoVazaWinRushState::SpeedMultiplier) : speed;
}

void PathMovementEngine::CollectCars() {
  _sorted.clear();
  for (const ItemRef& car : _owner.Items()) {
    if (!car || !car->IsOnPath()) continue;
    _sorted.push_back({.car = &car, .position = WrapPathDistance(car->DistanceTraveled(), _owner.Length())});
  }
  // Ties go by the order of the owner's list.
  std::ranges::sort(_sorted, {}, [](const PlacedCar& placed) { return std::tuple(placed.position, placed.car); });
}

void PathMovementEngine::EnsureCapacity(std::size_t count) {
  // The arrays are resized together, so one size speaks for all. They may be longer than the list
  // of cars, and loops must run to the size of _sorted.
  if (_gap.size() >= count) return;
  _chainOf.resize(count);
  _gap.resize(count);
  _spacing.resize(count);
  _gateBound.resize(count);
  _inGateQueue.resize(count);
  _adv.resize(count);
}

float PathMovementEngine::Extra(std::size_t index) const { return (*_sorted[index].car)->ExtraCenterSpacing(); }

float PathMovementEngine::GapToCarAhead(std::size_t index) const {
  const float gap = _owner.ForwardArcDist(_sorted[index].position, _sorted[AheadOf(index)].position);
  // A lone car is its own car ahead at distance zero; reading that as a full lap keeps it from
  // braking for itself.
  return gap < kSamePlace ? _owner.Length() : gap;
}

bool PathMovementEngine::StartsNewChain(std::size_t rear, std::size_t front) const {
  // With a spacing of 1 and no extras the chain breaks beyond 1.5; an extra of 0.5 on one of the
  // cars moves that to 2.25.
  return GapToCarAhead(rear) > (_owner.EffectiveSpacing() + Extra(front) + Extra(rear)) * ChainBreakRatio;
}

PathChain& PathMovementEngine::TakeChain() {
  PathChain* chain = nullptr;
  if (_recycledChains.empty()) {
    // _ownedChains keeps every chain alive, so the raw pointers in the other lists stay good while
    // chains change hands.
    chain = _ownedChains.emplace_back(std::make_unique<PathChain>()).get();
  } else {
    chain = _recycledChains.back();
    _recycledChains.pop_back();
  }
  _chains.push_back(chain);
  return *chain;
}

void PathMovementEngine::RecycleChains() {
  for (PathChain* chain : _chains) {
    chain->Reset();
    _recycledChains.push_back(chain);
  }
  _chains.clear();
}

void PathMovementEngine::FormChains() {
  for (std::size_t i = 0; i < _sorted.size(); ++i) {
    PathChain& chain = i == 0 || StartsNewChain(i - 1, i) ? TakeChain() : *_chainOf[i - 1];
    chain.Members.push_back(*_sorted[i].car);
    _chainOf[i] = &chain;
  }

  // The last chain runs on across the path's start, into the first.
  const std::size_t last = _sorted.size() - 1;
  // With a single chain the first and the last are the same, and the reset below would empty it.
  if (_chains.size() < 2 || StartsNewChain(last, 0)) return;
  PathChain& first = *_chains.front();
  PathChain& wrapping = *_chains.back();
  // The wrapping cars ride behind the first chain, so they go in front to keep the members rear
  // first.
  first.Members.insert(first.Members.begin(), wrapping.Members.begin(), wrapping.Members.end());
  for (std::size_t i = 0; i < _sorted.size(); ++i) {
    if (_chainOf[i] == &wrapping) _chainOf[i] = &first;
  }
  wrapping.Reset();
  _recycledChains.push_back(&wrapping);
  _chains.pop_back();
}

void PathMovementEngine::MarkYieldingChain(const ActiveGate& gate) {
  PathChain* nearest = nullptr;
  float nearestUpstream = 0;
  for (PathChain* chain : _chains) {
    for (const ItemRef& car : chain->Members) {
      if (!gate.Blocks.contains(car)) continue;
      const float position = WrapPathDistance(car->DistanceTraveled(), _owner.Length());
      const float upstream = SignedPathDistance(gate.EntryDist, position, _owner.Length());
      const bool isInClearance =
          upstream > -std::max(0.0f, gate.ClearanceRadiusDownstream) && upstream < std::max(0.0f, gate.ClearanceRadius);
      // Held cars inside the clearance zone are passed over. Of the others the one with the least
      // upstream distance decides, so a gate marks at most one chain.
      if (isInClearance || (nearest && upstream >= nearestUpstream)) continue;
      nearest = chain;
      nearestUpstream = upstream;
    }
  }
  if (nearest) nearest->Yielding = true;
}

void PathMovementEngine::FindObstacle(std::size_t index) {
  const ItemRef& car = *_sorted[index].car;
  float gap = GapToCarAhead(index);
  float obstacleExtra = Extra(AheadOf(index));
  bool gateBound = false;
  _inGateQueue[index] = false;

  for (const auto& gate : _gates.ActiveGates()) {
    const float* stop = gate->Blocks.Find(car);
    if (!stop) continue;
    _inGateQueue[index] = true;
    const float toStop = _owner.ForwardArcDist(_sorted[index].position, *stop);
    const float stopExtra = gate->AheadExtra.ValueOr(car, Extra(AheadOf(index)));
    // Compares the free room, not the centres: a car 3 ahead with an extra of 1 leaves 2, so it
    // stays the obstacle against a stop at 2.5 without extra. A tie goes to the stop. A stop half
    // a lap or more ahead is ignored.
    if (toStop < _owner.Length() / 2 && toStop - stopExtra <= gap - obstacleExtra) {
      gap = toStop;
      gateBound = true;
      obstacleExtra = stopExtra;
    }
  }
  _gap[index] = gap;
  _gateBound[index] = gateBound;

  // A free car that is a little too close keeps its gap instead of braking, or a full path would stand still.
  const float extras = obstacleExtra + Extra(index);
  const float full = extras + _owner.EffectiveSpacing();
  // With no extras, a tightest spacing of 0.8 and a full one of 1, a gap of 0.9 is kept as it is,
  // 0.5 asks for 0.8 and 3 asks for 1. At a gate the full spacing holds.
  _spacing[index] = gateBound ? full : Clamp(gap, extras + _owner.TightestSpacing(), full);
}

/// Cuts each car's advance down to what the obstacle ahead of it leaves. One sweep from the front settles a queue,
/// unless it reaches across the path's start.
void PathMovementEngine::RelaxAdvances() {
  bool changed = true;
  // Advances only ever shrink, and the number of sweeps is limited to the number of cars, so a
  // queue that closes on itself ends too.
  for (std::size_t sweep = 0; changed && sweep < _sorted.size(); ++sweep) {
    changed = false;
    for (std::size_t i = _sorted.size(); i-- > 0;) {
      // If the car ahead moves 0.1 and the gap is 1.05 at a spacing of 1, 0.15 is left. A car that
      // is already too close gets zero and waits; it never backs up.
      const float room = std::max(0.0f, AheadAdvance(i) + _gap[i] - _spacing[i]);
      if (room >= _adv[i] - kAdvanceTolerance) continue;
      _adv[i] = room;
      changed = true;
    }
  }
}

}  // namespace zv
