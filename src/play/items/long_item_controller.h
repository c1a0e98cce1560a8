#pragma once

#include "play/items/item_controller.h"

namespace zv {

class ZizoVazaLongItemModel;
struct BezierSeg;

/// An item that fills two slots, one behind the other. Its node is the middle of the car, and its two segments follow
/// the path like a short train.
class ZizoVazaLongItemController final : public ZizoVazaItemController {
 public:
  bool IsLongItem() const override { return true; }
  float ExtraCenterSpacing() const override { return SegmentOffset(); }
  void ApplyPathPose(const BakedPath& path, float distance, float dt, bool forceSnap) override;
  Vec3 GetParkTargetLevelPos(const IContainerLike& box) const override;
  void PlayJumpToSlot(float delay = 0, std::optional<int> flightOrder = {}, std::optional<int> landOrder = {}) override;

  ZizoVazaLongItemModel* LongModel() const { return _longModel.Get(); }
  /// Lays the segments straight over its two slots in `box`.
  void SetSegmentsRigidRest(const IContainerLike& box);
  /// Poses the segments either side of the parameter `centerT` of a release arc.
  void ApplyReleaseSegments(const BezierSeg& arc, float centerT, float dt, bool snap, const BakedPath* path,
                            float entryDist);
  /// The point about `arcOffset` along the arc from `centerT`. Beyond its ends it goes straight on, or, past its last
  /// point and given a path, along that from `entryDist`.
  static Vec3 SampleAlong(const BezierSeg& arc, float centerT, float arcOffset, const BakedPath* path = nullptr,
                          float entryDist = 0);

 private:
  void Build() override;
  std::string_view ShadowPoolKey() const override;
  /// From the middle to either segment.
  float SegmentOffset() const { return LengthAlongForwardinLevel() / 4; }
  void PoseSegments(bool snap, Vec3 front, float frontRotation, Vec3 rear, float rearRotation, float dt);

  Ref<ZizoVazaLongItemModel> _longModel;
  bool _straddlesTunnelEnds = false;
};

}  // namespace zv
