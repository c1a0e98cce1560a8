#pragma once

#include <vector>

#include "board/storage/slot_table.h"

namespace zv {

class PathGateManager;
class ZizoVazaPathController;
struct ActiveGate;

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
  /// Cars that ride close together. It yields when it holds up a release.
  struct PathChain {
    bool Yielding = false;
  };

  /// A car as this frame sees it.
  struct Rider {
    /// Into the owner's list, which does not change while a frame is prepared.
    const ItemRef* car = nullptr;
    float position = 0;
    float extra = 0;
    int chain = 0;
    /// To the obstacle: the car ahead or, when `gateBound`, a gate's stop.
    float gap = 0;
    float spacing = 0;
    float advance = 0;
    bool gateBound = false;
    bool inGateQueue = false;
  };

  float CruiseSpeed() const;
  void CollectRiders();
  const Rider& AheadOf(const Rider& rider) const;
  float GapToCarAhead(const Rider& rider) const;
  float AheadAdvance(const Rider& rider) const;
  bool FollowsClosely(const Rider& rider) const;
  void FormChains();
  void MarkYieldingChain(const ActiveGate& gate);
  void FindObstacle(Rider& rider) const;
  void RelaxAdvances();

  const ZizoVazaPathController& _owner;
  const PathGateManager& _gates;
  /// By position. Both lists keep their storage from frame to frame.
  std::vector<Rider> _riders;
  std::vector<PathChain> _chains;
};

}  // namespace zv
