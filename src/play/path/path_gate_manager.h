#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "play/path/active_gate.h"

namespace zv {

class ZizoVazaPathController;

/// Keeps the landing places of releasing containers clear, by queueing the traffic behind them. A gate is known by its
/// distance, which may be of any lap, together with its source. A pointer to one is good until it is unregistered.
class PathGateManager {
 public:
  /// The two radii of a gate, in car spacings.
  static constexpr float CutChainClearanceMultiplier = 1;
  static constexpr float DownstreamExtensionMultiplier = 1;

  explicit PathGateManager(const ZizoVazaPathController& owner) : _owner(owner) {}

  /// Gives the gate that is there already, if there is one.
  ActiveGate& Register(float dist, IContainerLike* sourceBox);
  void Unregister(float dist, const IContainerLike* sourceBox);
  ActiveGate* FindGate(float dist, const IContainerLike* sourceBox) const;
  ActiveGate* FindGateBySource(const IContainerLike* sourceBox) const;
  /// In the order of registration.
  const std::vector<std::unique_ptr<ActiveGate>>& ActiveGates() const { return _gates; }

  /// Breaks a deadlock by letting the gate's whole queue through.
  void ForceClearBlocks(float dist, const IContainerLike* sourceBox);

  void OnItemAddedToPath(const ItemRef& item);
  void OnItemRemovedFromPath(const ItemRef& item) { RemoveFromAllBlockLists(item); }
  void RemoveFromAllBlockLists(const ItemRef& item);
  /// Once a frame, after the spacing is known and before any car moves.
  void RefreshGates();

  /// Whether another container's gate forbids a car with that extra centre spacing to land at `dist` now.
  bool IsLandingHeld(float dist, const IContainerLike* sourceBox, float extra) const;
  /// Whether the car heads a queue and is so near its stop that it must stand.
  bool IsInActiveYieldZone(const ItemRef& item) const;

 private:
  struct QueuedCar {
    ItemRef car;
    float upstream;
  };

  float Wrap(float dist) const;
  float Upstream(const ActiveGate& gate, float position) const;
  float Upstream(const ActiveGate& gate, const ZizoVazaItemController& car) const;
  bool Matches(const ActiveGate& gate, float dist, const IContainerLike* sourceBox) const;
  std::optional<float> QueuePositionOf(const ItemRef& car) const;

  /// The radii, from the current spacing, and the landing extra.
  void Measure(ActiveGate& gate) const;
  /// The widest of the long cars that have flown out of the gate's container; it never shrinks.
  void UpdateLandingExtra(ActiveGate& gate) const;
  void HoldApproachingCars(ActiveGate& gate);
  void TryAddToBlockList(ActiveGate& gate, const ItemRef& item, bool landing) const;
  bool CanQueueOnLanding(const ActiveGate& gate, const IContainerLike* landingBox, float fwd, float extra) const;
  void PruneForceReleased(ActiveGate& gate) const;
  void RebuildStops(ActiveGate& gate);
  void Enqueue(const ItemRef& car, float upstream);
  void ChainStopArcs(ActiveGate& gate);
  bool IsLeadHeldCar(const ActiveGate& gate, float upstream) const;

  const ZizoVazaPathController& _owner;
  std::vector<std::unique_ptr<ActiveGate>> _gates;
  /// The queue that is being lined up, nearest first; empty between calls.
  std::vector<QueuedCar> _queue;
};

}  // namespace zv
