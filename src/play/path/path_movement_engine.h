#pragma once

#include <memory>
#include <vector>

#include "board/storage/slot_table.h"

namespace zv {

class PathGateManager;
class ZizoVazaPathController;
struct ActiveGate;

/// Cars that ride close together, in path order, rear first. A chain lives for one frame; it yields when it holds up a
/// release.
struct PathChain {
  ItemList Members;
  bool Yielding = false;

  void Reset() {
    Members.clear();
    Yielding = false;
  }
};

/// Looks at the whole traffic once a frame and tells each car how far it may go, so that all of them move against the
/// same picture, keep their spacing and never overtake.
class PathMovementEngine {
 public:
  /// Cars further apart than this many spacings belong to different chains.
  static constexpr float ChainBreakRatio = 1.5f;

  PathMovementEngine(const ZizoVazaPathController& owner, const PathGateManager& gates)
      : _owner(owner), _gates(gates) {}

  /// Writes the `FrameContext` of every car on the path. Call it after the gates are refreshed and before a car moves.
  void PrepareFrame(float dt);

 private:
  /// A car on the path and where it is, modulo the path's length.
  struct PlacedCar {
    /// Into the owner's list, which does not change while a frame is prepared.
    const ItemRef* car = nullptr;
    float position = 0;
  };

  float CruiseSpeed() const;
  void CollectCars();
  /// Makes room in the per-car arrays; they grow, and never shrink.
  void EnsureCapacity(std::size_t count);
  std::size_t AheadOf(std::size_t index) const { return index + 1 == _sorted.size() ? 0 : index + 1; }
  float Extra(std::size_t index) const;
  float GapToCarAhead(std::size_t index) const;
  bool StartsNewChain(std::size_t rear, std::size_t front) const;
  PathChain& TakeChain();
  void RecycleChains();
  void FormChains();
  void MarkYieldingChain(const ActiveGate& gate);
  void FindObstacle(std::size_t index);
  void RelaxAdvances();
  float AheadAdvance(std::size_t index) const { return _gateBound[index] ? 0 : _adv[AheadOf(index)]; }

  const ZizoVazaPathController& _owner;
  const PathGateManager& _gates;
  /// The cars on the path, by position.
  std::vector<PlacedCar> _sorted;
  /// This frame's chains, and the recycled ones that the next frames take first.
  std::vector<PathChain*> _chains;
  std::vector<PathChain*> _recycledChains;
  std::vector<std::unique_ptr<PathChain>> _ownedChains;
  // By sorted position.
  std::vector<PathChain*> _chainOf;
  /// To the obstacle: the car ahead or, when `_gateBound`, a gate's stop.
  std::vector<float> _gap;
  std::vector<float> _spacing;
  std::vector<bool> _gateBound;
  std::vector<bool> _inGateQueue;
  /// How far the car may move this frame.
  std::vector<float> _adv;
};

}  // namespace zv
