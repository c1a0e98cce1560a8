#pragma once

#include "board/models/item_model.h"

namespace zv {

/// How a long item looks: an animal that pulls a cart, as two segments which are posed apart.
class ZizoVazaLongItemModel final : public ZizoVazaItemModel {
 public:
  Node& SegFront() const { return *_segFront; }
  Node& SegRear() const { return *_segRear; }
  Node& BodyRear() const;

  /// In world space. Only the front's rotation lags, by `turnSpeed` degrees a second, unless it snaps.
  void SetSegmentPoses(bool snap, Vec3 frontPosition, float frontRotation, Vec3 rearPosition, float rearRotation,
                       float turnSpeed, float dt);
  /// Lays the segments straight, each that far from the middle.
  void SetSegmentsRigidRest(float halfLength);

 private:
  void BuildParts() override;
  void ForEachSkeleton(const std::function<void(Rig&)>& action) const override;

  Ref<Rig> _rearSkeleton;
  Ref<Node> _segFront;
  Ref<Node> _segRear;
};

}  // namespace zv
