/*
 * Poses the two segments of a long car from the path, from a release arc or from its slots in a
 * box. Path and arc each give a front and a rear point, a quarter of the car's length either side
 * of its middle, and `PoseSegments` hands these to the model in world space. In a box the segments
 * are instead laid out rigidly, from the gap between the two slots. `_straddlesTunnelEnds` is kept
 * from one path pose to the next, so that a change can be noticed.
 */
#include "play/items/long_item_controller.h"

#include "board/builder/pool_key.h"
#include "board/config/zizo_vaza_config.h"
#include "board/layout/level_space.h"
#include "board/models/long_item_model.h"
#include "core/config/config_service.h"
#include "play/containers/box_controller.h"
#include "play/items/bezier_util.h"
#include "play/items/item_motion.h"
#include "play/path/baked_path.h"
#include "play/path/path_distance.h"

namespace zv {
namespace {

constexpr float kMinScale = 0.0001f;
constexpr float kMinCurveSpeed = 0.0001f;
constexpr float kMinSqrLength = 0.000001f;

}  // namespace

void ZizoVazaLongItemController::Build() {
  ZizoVazaItemController::Build();
  // A model of another type leaves this null, and the segments are then not posed at all.
  _longModel = Ref(dynamic_cast<ZizoVazaLongItemModel*>(Model()));
}

std::string_view ZizoVazaLongItemController::ShadowPoolKey() const { return ZizoVazaPoolKey::LongShadow; }

void ZizoVazaLongItemController::ApplyPathPose(const BakedPath& path, float distance, float dt, bool forceSnap) {
  ZizoVazaItemController::ApplyPathPose(path, distance, dt, forceSnap);

  const float offset = SegmentOffset();
  const Vec3 front = path.GetPositionAtDistance(distance + offset);
  const Vec3 rear = path.GetPositionAtDistance(distance - offset);
  const float frontRotation = LevelSpace::DirToRot(PathHeading(path, distance + offset));
  // A car that straddles the ends of a tunnel has its front at the exit and its rear at the entrance: each segment
  // then follows the road where it is, or the rear would point across the board from one portal to the other.
  const float length = path.TotalLength();
  // Compares the laps that both segments are on. With a length of 40 and an offset of 1, a middle
  // at 39.5 puts the front at 40.5, on lap 1, and the rear at 38.5, on lap 0. The length is
  // checked first because it divides.
  const bool straddles = path.Type() == PathType::Tunnel && length > kMinWrapLength &&
                         FloorToInt((distance + offset) / length) != FloorToInt((distance - offset) / length);
  float rearRotation = frontRotation;
  if (straddles) {
    rearRotation = LevelSpace::DirToRot(path.GetDirectionAtDistance(WrapPathDistance(distance - offset, length)));
  } else if (SqrLength(front - rear) > kMinSqrLength) {
    // The rear points at the front, as a trailer does at what pulls it. If the two points coincide
    // there is no such direction, and the front's rotation stands.
    rearRotation = LevelSpace::DirToRot(front - rear);
  }
  // The front swings round to the exit's heading at once, as the rear does, instead of turning there in view.
  const bool crossed = std::exchange(_straddlesTunnelEnds, straddles) != straddles;
  // `crossed` holds for the one pose in which straddling begins and the one in which it ends.
  PoseSegments(forceSnap || crossed, front, frontRotation, rear, rearRotation, dt);
}

void ZizoVazaLongItemController::ApplyReleaseSegments(const BezierSeg& arc, float centerT, float dt, bool snap,
                                                      const BakedPath* path, float entryDist) {
  const Vec3 front = SampleAlong(arc, centerT, SegmentOffset(), path, entryDist);
  // No path is given here: the rear lies behind the middle, so it can only run off the arc's
  // start, where it goes straight back along the tangent.
  const Vec3 rear = SampleAlong(arc, centerT, -SegmentOffset());
  const float rotation = LevelSpace::DirToRot(Vec3(Vec2(front - rear), 0));
  PoseSegments(snap, front, rotation, rear, rotation, dt);
}

void ZizoVazaLongItemController::PoseSegments(bool snap, Vec3 front, float frontRotation, Vec3 rear, float rearRotation,
                                              float dt) {
  if (!_longModel) return;
  const Node& parent = *GetNode().Parent();
  const auto toWorld = [&parent](Vec3 point) { return parent.ToWorld(Vec3(Vec2(point), kItemPathDepth)); };
  _longModel->SetSegmentPoses(snap, toWorld(front), frontRotation, toWorld(rear), rearRotation,
                              GetPathTurnSpeed(ConfigService::Find<ZizoVazaConfig>()), dt);
}

Vec3 ZizoVazaLongItemController::SampleAlong(const BezierSeg& arc, float centerT, float arcOffset,
                                             const BakedPath* path, float entryDist) {
  const float speed = glm::length(BezierUtil::Tangent(arc, Clamp01(centerT)));
  // The tangent's length converts distance into parameter: at a speed of 4 an offset of 1 is 0.25,
  // so from 0.9 the sample lies at 1.15, which is 0.6 beyond the end. Where the curve has almost
  // no speed, 1 replaces it as the divisor.
  const float t = centerT + arcOffset / (speed > kMinCurveSpeed ? speed : 1);
  const float end = Clamp01(t);
  if (t == end) return BezierUtil::Point(arc, t);

  const float over = speed * (t - end);
  if (t > 1 && path) return {Vec2(path->GetPositionAtDistance(entryDist + over)), kItemPathDepth};
  const Vec3 tangent = BezierUtil::Tangent(arc, end);
  // `over` is negative before the arc's start, which makes the same formula run backwards there. A
  // tangent near zero is left as it is, since it can't be normalized.
  return BezierUtil::Point(arc, end) + over * (SqrLength(tangent) > kMinSqrLength ? Normalized(tangent) : tangent);
}

Vec3 ZizoVazaLongItemController::GetParkTargetLevelPos(const IContainerLike& box) const {
  // The node is the middle of the car, so it parks halfway between the two slots.
  const Vec3 middle = (box.GetSlotLevelPos(AssignedSlotIdx()) + box.GetSlotLevelPos(AssignedRearSlotIdx())) / 2.0f;
  return middle + box.GetSpawnOffset();
}

void ZizoVazaLongItemController::PlayJumpToSlot(float delay, std::optional<int> flightOrder,
                                                std::optional<int> landOrder) {
  // Done before the jump starts, so that the car is already straight in flight.
  if (const auto* box = dynamic_cast<ZizoVazaBoxController*>(AssignedBox())) SetSegmentsRigidRest(*box);
  ZizoVazaItemController::PlayJumpToSlot(delay, flightOrder, landOrder);
}

void ZizoVazaLongItemController::SetSegmentsRigidRest(const IContainerLike& box) {
  if (!_longModel || AssignedSlotIdx() < 0 || AssignedRearSlotIdx() < 0) return;
  const float span = glm::distance(box.GetSlotLevelPos(AssignedSlotIdx()), box.GetSlotLevelPos(AssignedRearSlotIdx()));
  // Half the gap goes to either side, and dividing by the level scale undoes the scaling of the
  // board: slots 2 apart at a scale of 0.5 give 2.
  _longModel->SetSegmentsRigidRest(span / 2 / std::max(LevelScale(), kMinScale));
}

}  // namespace zv
