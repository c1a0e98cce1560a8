#pragma once

#include "play/items/item_controller.h"

namespace zv {

struct BezierSeg;

/// Flies its item out of a container and onto the path, along two arcs that meet at the gate. It keeps behind the car
/// released before, and turns the time left over from its last frame into distance on the path, so that a file of cars
/// lands evenly spaced at any frame rate.
class ItemReleaseAnimator {
 public:
  using Params = ZizoVazaItemController::ReleaseCurveParams;

  /// How far along the curve's parameter the car looks for its heading.
  static constexpr float RotateLookAheadT = 0.15f;
  /// After this many times its expected flight, a car yields no longer.
  static constexpr float WallBypassFactor = 7.5f;

  explicit ItemReleaseAnimator(ZizoVazaItemController& owner) : _owner(owner) {}

  Routine Run(Params p);
  void ClearAheadIfRemoved(const ItemList& removed);

 private:
  struct Leg;

  Routine RunBezierAndRotate(Leg leg, Params p);
  void Pose(const Leg& leg, float fraction, float step, float entryDist);
  bool ShouldYieldToAhead(float spacingNT, float carLength) const;
  void Land(const Params& p);

  ZizoVazaItemController& _owner;
  ItemRef _ahead;
  float _turnSpeed = 0;
  /// Seconds spent on this release, and after how many it stops yielding.
  float _wallClockT = 0;
  float _wallBypassThreshold = 0;
  /// Seconds left over from the arc before.
  float _carryT = 0;
};

}  // namespace zv
