/*
 * Splits the visual into a front segment with the animal and a rear one with the cart and the
 * dust, and poses the two apart. The base class's Build calls BuildParts, and its skins, hiding,
 * tints and clips reach the cart through ForEachSkeleton. SetSkeleton and ResetSkeleton still
 * change the animal's rig alone.
 */
#include "board/models/long_item_model.h"

#include "engine/rig/rig.h"
#include "play/items/item_motion.h"

namespace zv {
namespace {

/// The distance from the middle to either segment that the art was drawn for.
constexpr float kRestHalfLength = 1;

}  // namespace

void ZizoVazaLongItemModel::BuildParts() {
  _segFront = GetNode().AddChild("seg_front");
  _segRear = GetNode().AddChild("seg_rear");
  AddAnimal(*_segFront);
  // The cart's shafts pass under the animal.
  _rearSkeleton = AddSkeleton(*_segRear, "animal_cart", kAnimalOrder - 1);
  AddDust(*_segRear);
  SetSegmentsRigidRest(kRestHalfLength);
}

void ZizoVazaLongItemModel::ForEachSkeleton(const std::function<void(Rig&)>& action) const {
  ZizoVazaItemModel::ForEachSkeleton(action);
  action(*_rearSkeleton);
}

Node& ZizoVazaLongItemModel::BodyRear() const { return *_rearSkeleton->GetNode().Parent(); }

void ZizoVazaLongItemModel::SetSegmentPoses(bool snap, Vec3 frontPosition, float frontRotation, Vec3 rearPosition,
                                            float rearRotation, float turnSpeed, float dt) {
  // At 90 degrees a second and a step of 0.1 the front turns by at most 9 degrees; a speed of 0
  // takes the target rotation at once.
  if (!snap && turnSpeed > 0) frontRotation = TurnTowards(_segFront->Rotation(), frontRotation, turnSpeed * dt);
  _segFront->SetPosition(frontPosition).SetRotation(frontRotation);
  _segRear->SetPosition(rearPosition).SetRotation(rearRotation);
}

void ZizoVazaLongItemModel::SetSegmentsRigidRest(float halfLength) {
  _segFront->SetLocalPosition(Vec3(0, halfLength, 0)).SetLocalRotation(0);
  _segRear->SetLocalPosition(Vec3(0, -halfLength, 0)).SetLocalRotation(0);
}

}  // namespace zv
