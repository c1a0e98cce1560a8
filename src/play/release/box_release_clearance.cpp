// When the next car may go: the tests look ahead to the moment at which it would land.

#include "board/config/zizo_vaza_config.h"
#include "core/config/config_service.h"
#include "play/items/bezier_util.h"
#include "play/items/item_controller.h"
#include "play/items/item_motion.h"
#include "play/path/path_controller.h"
#include "play/release/box_release_orchestrator.h"

namespace zv {
namespace {

constexpr float kMinSpeed = 0.001f;
constexpr float kCrawlSpeed = 0.01f;
constexpr float kStandstillSpeed = 0.0001f;

/// How much faster a car flies than the traffic cruises.
float FlightToCruiseRatio() {
  // Both speeds have a floor, so a zero in the config cannot divide by zero. An exit speed of 12
  // over a cruise of 4 gives 3.
  const CarData& car = ConfigService::Get<ZizoVazaConfig>().car;
  return std::max(car.boxExitSpeed_bezier, kMinSpeed) / std::max(car.itemSpeed, kMinSpeed);
}

bool IsFlying(const ItemRef& item) { return item && !item->IsOnPath() && item->ReleaseArcRemaining() >= 0; }

}  // namespace

// Asked again while the next car waits; true means it may go now. The session must have a next
// car, as it is dereferenced unchecked.
bool BoxReleaseOrchestrator::WaitReleaseClear() {
  const ZizoVazaItemController& next = *_session.Next();
  const bool blocked = IsBlockedByForeign(next);
  float lateness = 0;
  const bool cleared = IsPrevCarCleared(_session.Previous().Get(), next, lateness);
  if (blocked || !cleared) {
    // True only when nothing but the previous car is in the way; the clamp below depends on it.
    _heldByCadence = !blocked;
    BreakReleaseDeadlock();
    return false;
  }

  // Only a car that was waiting for its beat makes up for having missed it.
  const float step = std::min(Time::Delta(), kMaxItemStep);
  // With a step of 0.02 s, a lateness of 0.05 becomes 0.02 for a car held by its beat and 0 for
  // any other. A negative value, for a car let go early, is kept down to one step.
  _releaseLateBy = Clamp(lateness, -step, _heldByCadence ? step : 0);
  _heldByCadence = false;
  return true;
}

bool BoxReleaseOrchestrator::IsBlockedByForeign(const ZizoVazaItemController& next) const {
  if (_pathCtrl->IsLandingHeld(_entryDist, &_container, next.ExtraCenterSpacing())) return true;
  return !IsEntryClear(next);
}

bool BoxReleaseOrchestrator::IsEntryClear(const ZizoVazaItemController& next) const {
  const ActiveGate* gate = Gate();
  return !gate || (IsPathTrafficClear(*gate, next) && !IsOtherLandingNear(*gate, next));
}

bool BoxReleaseOrchestrator::IsPathTrafficClear(const ActiveGate& gate, const ZizoVazaItemController& next) const {
  const float arc = EstimateReleaseArc(next);
  const float tolerance = _pathCtrl->EffectiveSpacing() * LandingToleranceRatio;
  return std::ranges::none_of(_pathCtrl->Items(), [&](const ItemRef& car) {
    // Cars from this same box are left to IsPrevCarCleared, and those in the gate's blocks are not
    // tested here.
    if (!car || !car->IsOnPath() || car->SourceBox() == &_container || gate.Blocks.contains(car)) return false;
    const float upstream = SignedPathDistance(gate.EntryDist, car->DistanceTraveled(), _pathCtrl->Length());
    const float extra = car->ExtraCenterSpacing();
    if (upstream >= extra + gate.ClearanceRadius) return false;
    // A car 1 unit before the entry that advances 3 during the flight will be 2 past it. It blocks
    // if the room needed downstream is more than that plus the tolerance.
    const float pastAtLanding = AdvanceDuringFlight(*car, arc) - upstream;
    return pastAtLanding + tolerance < next.ExtraCenterSpacing() + extra + gate.ClearanceRadiusDownstream;
  });
}

bool BoxReleaseOrchestrator::IsOtherLandingNear(const ActiveGate& gate, const ZizoVazaItemController& next) const {
  for (const auto& [car, source] : _pathCtrl->InFlightOut()) {
    if (!source || source == &_container || !IsFlying(car)) continue;
    const ActiveGate* sourceGate = _pathCtrl->FindGateBySource(source.Get());
    // A source without a gate of its own falls back on its entry distance; a negative one means
    // there is no landing to compare.
    const float landing = sourceGate ? sourceGate->EntryDist : _pathCtrl->EntryDistFor(source.Get());
    if (landing < 0) continue;

    const float upstream = SignedPathDistance(gate.EntryDist, landing, _pathCtrl->Length());
    const float extra = car->ExtraCenterSpacing();
    // Compares only where the two cars land, not when, with separate limits upstream and
    // downstream.
    if (upstream < extra + gate.ClearanceRadius &&
        -upstream < next.ExtraCenterSpacing() + extra + gate.ClearanceRadiusDownstream) {
      return true;
    }
  }
  return false;
}

bool BoxReleaseOrchestrator::IsPrevCarCleared(const ZizoVazaItemController* prev, const ZizoVazaItemController& next,
                                              float& lateness) const {
  lateness = 0;
  // One that has parked again, even in this very box, is out of the way.
  if (!prev || !(prev->IsOnPath() || prev->IsReleaseRunning())) return true;

  const float arc = EstimateReleaseArc(next);
  float gap = 0;
  float speed = 0;
  if (prev->IsOnPath()) {
    if (!_hasGate) return true;
    // Where the previous car will be when the next one lands: its present lead plus its advance
    // during the flight.
    gap = AdvanceDuringFlight(*prev, arc) + _pathCtrl->ForwardArcDist(_entryDist, prev->DistanceTraveled());
    speed = prev->PathVelocity();
  } else {
    // Its release is running but no arc is known yet, so there is nothing to measure and the next
    // car waits.
    if (prev->ReleaseArcRemaining() < 0) return false;
    // The next car still flies this much after the previous one lands, which meanwhile cruises.
    // With an arc of 6, 3 remaining and a ratio of 3, the gap is 1.
    gap = (arc - prev->ReleaseArcRemaining()) / FlightToCruiseRatio();
    speed = _pathCtrl->Speed();
  }

  const float spacing = _pathCtrl->EffectiveSpacing();
  const float needed = spacing + prev->ExtraCenterSpacing() + next.ExtraCenterSpacing();
  if (gap + spacing * LandingToleranceRatio < needed) return false;
  // In seconds: a gap of 1.2 where 1 is needed, at speed 4, is 0.05 late. It is negative when the
  // tolerance let the car through early, and stays 0 at a crawl.
  if (speed > kCrawlSpeed) lateness = (gap - needed) / speed;
  return true;
}

float BoxReleaseOrchestrator::EstimateReleaseArc(const ZizoVazaItemController& item) const {
  const ReleaseArc arc = item.ReleaseArcTo(_container, _entryLevel, _entryRot);
  return BezierUtil::ArcLength(arc.ToGate) + BezierUtil::ArcLength(arc.ToPath);
}

float BoxReleaseOrchestrator::AdvanceDuringFlight(const ZizoVazaItemController& car, float arcLength) const {
  const float cruise = _pathCtrl->Speed();
  // Assumes that the car keeps its present speed. An arc of 6 at a ratio of 3 gives 2 at full
  // cruise and 1 at half. The test avoids dividing by a cruise speed near zero.
  return cruise > kCrawlSpeed ? arcLength * (car.PathVelocity() / cruise) / FlightToCruiseRatio() : 0;
}

// Acts only when nothing is flying in or out and every car on the path stands still. The blocks
// are then cleared by force, because no movement is left that could open the entry.
void BoxReleaseOrchestrator::BreakReleaseDeadlock() {
  const ZizoVazaPathController& path = *_pathCtrl;
  if (!_hasGate || !path.InFlightIn().empty() || path.Items().empty()) return;
  for (const auto& [car, source] : path.InFlightOut()) {
    if (IsFlying(car)) return;
  }
  const auto isMoving = [](const ItemRef& car) { return car && car->PathVelocity() > kStandstillSpeed; };
  if (std::ranges::none_of(path.Items(), isMoving)) _pathCtrl->ForceClearGateBlocks(_entryDist, &_container);
}

}  // namespace zv
