#pragma once

#include "board/elements/item_element.h"
#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace zv {

class BarrierModel;
class ZizoVazaBoxController;

/// Fastens an item in the box that it starts in, for the whole level, and bars that box's gate.
class ScrewUnit final : public ItemElement {
 public:
  /// Added to the item's sorting orders.
  static constexpr int OFFSETORDERLAYER = 20;

  /// Null when the pool has none.
  static BarrierModel* SpawnBarrier(Node& parent);

  /// Applying it twice is the same as once.
  void Apply(ZizoVazaBoxController* box);
  /// The item hops against the barrier.
  void OnReleaseBlocked();

  bool IsActive() const { return _isActive; }
  bool IsBlockingRelease() const override { return _isActive; }

  /// The item's hop against the barrier: its length in seconds, and its height.
  float _hitDuration = 0.3f;
  float _hitHopHeight = 0.2f;

 private:
  void Build() override;
  void OnBind() override;
  void OnUnbind() override;
  void OnClear() override;
  /// The rest pose of the animal's rig, once there is a rig.
  void CaptureDefaults();

  bool _isActive = false;
  Ref<ZizoVazaBoxController> _sourceBox;
  Vec3 _defaultLocalScale{1};
  Vec3 _defaultLocalPos{0};
  bool _defaultsCaptured = false;
  Tween _bounce;
};

}  // namespace zv
