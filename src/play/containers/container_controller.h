#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "play/containers/container_like.h"

namespace zv {

class BoxCollider;

/// What boxes and garages have in common: a body that is turned to its gate, the markers of the gate and the slots, a
/// touch area, and a limit on the rate of taps.
class ContainerController : public Component, public IContainerLike, public ITouchTarget {
 public:
  Node& Transform() const final { return GetNode(); }
  Node& GatePoint() const final { return *_gate; }
  GateDirection GateDir() const final { return _gateDirection; }
  int MaxSlots() const final { return static_cast<int>(_slotTransforms.size()); }
  bool IsReleasing() const final { return _isReleasing; }
  void SetReleasing(bool releasing) final { _isReleasing = releasing; }
  bool IsTapAllowed() const final;
  void MarkTapAccepted() final;
  Vec3 GetSlotLevelPos(int idx) const final;
  void OnTouchUp(Vec2 /*worldPos*/) final {}

  BoxCollider& Collider() const { return *_boxCollider; }

  void NotifyStateChanged() { OnStateChanged.Emit(*this); }
  void NotifyPostRelease() { OnPostRelease.Emit(*this); }

 protected:
  explicit ContainerController(float tapRateLimitSeconds) : _tapRateLimitSeconds(tapRateLimitSeconds) {}

  void Build() override;
  /// Turns the body to its gate, keeps exactly `slotCount` slot markers, and forgets the taps of an earlier level.
  void SetUpBody(int slotCount, GateDirection gate);
  /// Lays the markers out for a grid of `visualSlots`; fewer slots than that take its rear places.
  void PlaceMarkers(float spX, float spY, int visualSlots, Vec2 slotOffset);
  Node& SlotMarker(int slot) const { return *_slotTransforms.at(slot); }

 private:
  static constexpr double kNeverTapped = -100;

  Ref<Node> _gate;
  Ref<Node> _slotsContainer;
  std::vector<Ref<Node>> _slotTransforms;
  Ref<BoxCollider> _boxCollider;
  GateDirection _gateDirection = GateDirection::Top;
  bool _isReleasing = false;
  float _tapRateLimitSeconds;
  double _lastTapAcceptedTime = kNeverTapped;
};

}  // namespace zv
