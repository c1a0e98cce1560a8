/*
 * Gives cars that approach a container's landing point a stop to queue behind, kept in the gate's
 * Blocks for the movement code to read. Register measures a new gate and queues the traffic at
 * once; RefreshGates then repeats the measuring each time it is called, admits newcomers and lines
 * the queue up again. Both go through the shared scratch list _queue: Enqueue fills it in order,
 * and ChainStopArcs turns it into stops and empties it, so one gate must be finished before the
 * next is begun.
 */
#include "play/path/path_gate_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "play/items/item_controller.h"
#include "play/path/path_controller.h"

namespace zv {
namespace {

/// Entry points nearer to each other than this are the same point.
constexpr float kSamePoint = 0.001f;

// The order of the two does not matter, and a null container faces nothing.
bool AreFacing(const IContainerLike* a, const IContainerLike* b) {
  if (!a || !b) return false;
  const auto are = [&](GateDirection one, GateDirection other) {
    return (a->GateDir() == one && b->GateDir() == other) || (a->GateDir() == other && b->GateDir() == one);
  };
  return are(GateDirection::Left, GateDirection::Right) || are(GateDirection::Top, GateDirection::Bottom);
}

bool ComesFromSourceOf(const ActiveGate& gate, const ZizoVazaItemController& car) {
  // The first test keeps a gate without a source from claiming cars that have no source box
  // either.
  return gate.SourceBox && gate.SourceBox == car.SourceBox();
}

}  // namespace

ActiveGate& PathGateManager::Register(float dist, IContainerLike* sourceBox) {
  if (ActiveGate* existing = FindGate(dist, sourceBox)) return *existing;

  // Each gate has its own allocation, so references handed out stay good when the vector grows.
  ActiveGate& gate = *_gates.emplace_back(std::make_unique<ActiveGate>());
  gate.EntryDist = Wrap(dist);
  gate.SourceBox = Ref(sourceBox);
  // Has to precede the queueing, which compares cars with the clearance radius and starts the
  // chain from the landing extra.
  Measure(gate);
  HoldApproachingCars(gate);
  return gate;
}

void PathGateManager::Unregister(float dist, const IContainerLike* sourceBox) {
  const auto last =
      std::find_if(_gates.rbegin(), _gates.rend(), [&](const auto& gate) { return Matches(*gate, dist, sourceBox); });
  // The search runs from the back, so of several matches the newest goes. A reverse iterator's
  // base lies one past its element, hence the step back; without a match nothing happens.
  if (last != _gates.rend()) _gates.erase(std::prev(last.base()));
}

ActiveGate* PathGateManager::FindGate(float dist, const IContainerLike* sourceBox) const {
  for (const auto& gate : _gates) {
    if (Matches(*gate, dist, sourceBox)) return gate.get();
  }
  return nullptr;
}

ActiveGate* PathGateManager::FindGateBySource(const IContainerLike* sourceBox) const {
  for (const auto& gate : _gates) {
    if (gate->SourceBox == sourceBox) return gate.get();
  }
  return nullptr;
}

void PathGateManager::ForceClearBlocks(float dist, const IContainerLike* sourceBox) {
  ActiveGate* gate = FindGate(dist, sourceBox);
  if (!gate || gate->Blocks.empty()) return;

  Log::Warning(
      fmt::format("[ZizoVaza] ForceClearGateBlocks: deadlock break on {} — releasing {} blocked cars at gate "
                  "dist={:.2f}.",
                  sourceBox ? sourceBox->Transform().Name() : "?", gate->Blocks.size(), Wrap(dist)));
  // Remembering the cars keeps the next refresh from queueing them again straight away.
  // PruneForceReleased ends the exemption.
  for (const auto& [car, stop] : gate->Blocks) gate->ForceReleased.insert(car);
  gate->Blocks.clear();
}

void PathGateManager::OnItemAddedToPath(const ItemRef& item) {
  if (!item) return;
  for (const auto& gate : _gates) TryAddToBlockList(*gate, item, true);
}

void PathGateManager::RemoveFromAllBlockLists(const ItemRef& item) {
  for (const auto& gate : _gates) gate->Blocks.erase(item);
}

void PathGateManager::RefreshGates() {
  for (const auto& gate : _gates) {
    Measure(*gate);
    PruneForceReleased(*gate);
    for (const ItemRef& car : _owner.Items()) {
      if (car && car->IsOnPath()) TryAddToBlockList(*gate, car, false);
    }
    // Comes last, because cars admitted just above have only a provisional stop, and those held
    // before have moved since.
    RebuildStops(*gate);
  }
}

bool PathGateManager::IsLandingHeld(float dist, const IContainerLike* sourceBox, float extra) const {
  // Gates are walked in order of registration, so this stays true until the container's own gate
  // comes up. It settles ties between gates on the same point: the older one goes first, and two
  // such gates cannot each wait for the other.
  bool isOlderThanOwnGate = true;
  for (const auto& gate : _gates) {
    if (gate->SourceBox == sourceBox) {
      isOlderThanOwnGate = false;
      continue;
    }
    const float fwd = Upstream(*gate, dist);
    const bool goesFirst = fwd > kSamePoint || (fwd > -kSamePoint && isOlderThanOwnGate);
    // With a radius of 1, an extra of 0.5 and no landing extra, a gate 1.2 ahead of the landing is
    // in the way and one 1.6 ahead is not. A gate behind the landing has a negative distance and
    // fails the test before this.
    const bool isInTheWay = fwd < gate->ClearanceRadius + extra + gate->LandingExtra;
    if (goesFirst && isInTheWay && !CanQueueOnLanding(*gate, sourceBox, fwd, extra)) return true;
  }
  return false;
}

bool PathGateManager::IsInActiveYieldZone(const ItemRef& item) const {
  if (!item) return false;
  for (const auto& gate : _gates) {
    const float* stop = gate->Blocks.Find(item);
    if (!stop) continue;
    const float upstream = Upstream(*gate, *item);
    const bool isAtStop = _owner.ForwardArcDist(Wrap(item->DistanceTraveled()), *stop) < gate->ClearanceRadius;
    if (upstream >= gate->ClearanceRadius && isAtStop && IsLeadHeldCar(*gate, upstream)) return true;
  }
  return false;
}

float PathGateManager::Wrap(float dist) const { return WrapPathDistance(dist, _owner.Length()); }

float PathGateManager::Upstream(const ActiveGate& gate, float position) const {
  // Works across the path's start: on a length of 10 with the entry at 1, a car at 9 is 2
  // upstream, and a car at 3 gives -2 because it is past.
  return SignedPathDistance(gate.EntryDist, Wrap(position), _owner.Length());
}

float PathGateManager::Upstream(const ActiveGate& gate, const ZizoVazaItemController& car) const {
  return Upstream(gate, car.DistanceTraveled());
}

bool PathGateManager::Matches(const ActiveGate& gate, float dist, const IContainerLike* sourceBox) const {
  return gate.SourceBox == sourceBox && Approximately(gate.EntryDist, Wrap(dist));
}

/// A car on its release curve queues from where it will land, if that is known.
std::optional<float> PathGateManager::QueuePositionOf(const ItemRef& car) const {
  if (car->IsOnPath()) return car->DistanceTraveled();
  const Ref<IContainerLike>* source = _owner.InFlightOut().Find(car);
  const float landing = source ? _owner.EntryDistFor(source->Get()) : -1;
  // A negative entry distance stands for no known landing. RebuildStops drops a held car that gets
  // no position here.
  return landing >= 0 ? std::optional(landing) : std::nullopt;
}

void PathGateManager::Measure(ActiveGate& gate) const {
  gate.ClearanceRadius = _owner.EffectiveSpacing() * CutChainClearanceMultiplier;
  gate.ClearanceRadiusDownstream = _owner.EffectiveSpacing() * DownstreamExtensionMultiplier;
  UpdateLandingExtra(gate);
}

void PathGateManager::UpdateLandingExtra(ActiveGate& gate) const {
  for (const auto& [car, source] : _owner.InFlightOut()) {
    if (car && source == gate.SourceBox) gate.LandingExtra = std::max(gate.LandingExtra, car->ExtraCenterSpacing());
  }
}

void PathGateManager::HoldApproachingCars(ActiveGate& gate) {
  const auto offer = [&](const ItemRef& car, float position) {
    const float upstream = Upstream(gate, position);
    // Cars nearer than the clearance radius, or already past the entry, run on. So do cars over
    // half a lap away, whose distance comes out negative; a later refresh can pick those up once
    // they are closer.
    if (upstream >= gate.ClearanceRadius) Enqueue(car, upstream);
  };
  for (const ItemRef& car : _owner.Items()) {
    if (car && !ComesFromSourceOf(gate, *car)) offer(car, car->DistanceTraveled());
  }
  for (const auto& [car, source] : _owner.InFlightOut()) {
    // A car that is already on the path belongs to the loop above, and cars of the gate's own
    // container are the ones it makes room for.
    if (!car || car->IsOnPath() || source == gate.SourceBox) continue;
    if (const std::optional<float> position = QueuePositionOf(car)) offer(car, *position);
  }
  ChainStopArcs(gate);
}

void PathGateManager::TryAddToBlockList(ActiveGate& gate, const ItemRef& item, bool landing) const {
  if (ComesFromSourceOf(gate, *item) || gate.Blocks.contains(item) || gate.ForceReleased.contains(item)) return;

  const float fwd = Upstream(gate, *item);
  // A car found riding must have the full clearance radius left. One that has just landed may also
  // stop closer, under the rule of CanQueueOnLanding.
  const bool canStop = fwd >= gate.ClearanceRadius ||
                       (landing && CanQueueOnLanding(gate, item->SourceBox(), fwd, item->ExtraCenterSpacing()));
  if (!canStop) return;

  // At the back of the queue for now; the next rebuild gives it its true place.
  const float carsAhead = static_cast<float>(gate.Blocks.size());
  gate.Blocks.insert_or_assign(item, Wrap(gate.EntryDist - carsAhead * _owner.EffectiveSpacing()));
}

bool PathGateManager::CanQueueOnLanding(const ActiveGate& gate, const IContainerLike* landingBox, float fwd,
                                        float extra) const {
  if (!landingBox || AreFacing(landingBox, gate.SourceBox.Get())) return false;
  // The room needed is both extras plus the tightest spacing: with 0.2, 0.1 and 0.8, a landing 1.1
  // or more upstream can wait behind the gate's own landing car.
  return fwd >= gate.LandingExtra + _owner.TightestSpacing() + extra;
}

void PathGateManager::PruneForceReleased(ActiveGate& gate) const {
  gate.ForceReleased.EraseIf([&](const ItemRef& car) {
    if (!car) return true;
    // On the path the exemption lasts until the car has passed the entry, so a gate that still
    // stands can hold it on its next lap. Off the path it lasts only while the car is in flight.
    return car->IsOnPath() ? Upstream(gate, *car) < 0 : !_owner.InFlightOut().contains(car);
  });
}

void PathGateManager::RebuildStops(ActiveGate& gate) {
  gate.AheadExtra.clear();
  // Must come before the loop below, which dereferences the position without checking it.
  gate.Blocks.EraseIf([&](const auto& held) { return !held.first || !QueuePositionOf(held.first); });
  for (const auto& [car, stop] : gate.Blocks) Enqueue(car, Upstream(gate, *QueuePositionOf(car)));
  ChainStopArcs(gate);
}

void PathGateManager::Enqueue(const ItemRef& car, float upstream) {
  // Inserting after equal distances keeps the list sorted and leaves ties in the order they came.
  _queue.insert(std::ranges::upper_bound(_queue, upstream, {}, &QueuedCar::upstream), {car, upstream});
}

/// Lines the queue up as if a car stood on the entry point, and each held car followed the one before it.
void PathGateManager::ChainStopArcs(ActiveGate& gate) {
  float stop = gate.EntryDist;
  float aheadExtra = gate.LandingExtra;
  for (const QueuedCar& queued : _queue) {
    // The stop is where the obstacle stands, not where this car halts; the movement code keeps the
    // spacing short of it. With the entry at 10, spacing 1, no landing extra and a first car of
    // extra 0.5, the first gets stop 10 and rests at 8.5, which is the stop of the second. If that
    // one has no extra, the third gets 7.
    gate.Blocks.insert_or_assign(queued.car, stop);
    gate.AheadExtra.insert_or_assign(queued.car, aheadExtra);
    const float ownExtra = queued.car->ExtraCenterSpacing();
    stop = Wrap(stop - (aheadExtra + ownExtra + _owner.EffectiveSpacing()));
    aheadExtra = ownExtra;
  }
  _queue.clear();
}

bool PathGateManager::IsLeadHeldCar(const ActiveGate& gate, float upstream) const {
  // Held cars within the clearance radius do not count as being ahead, nor do those still in
  // flight, so the lead passes to the next car once the first has come that close.
  return std::ranges::none_of(gate.Blocks, [&](const auto& held) {
    const ItemRef& other = held.first;
    if (!other || !other->IsOnPath()) return false;
    const float otherUpstream = Upstream(gate, *other);
    return otherUpstream > gate.ClearanceRadius && otherUpstream < upstream;
  });
}

}  // namespace zv
