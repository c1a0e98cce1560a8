/*
 * Keeps an item from leaving its box and answers a blocked tap with a hop. Apply marks the item as
 * blocked and gives the box a barrier if it has none. While the unit is bound, OnTapBlocked leads
 * to OnReleaseBlocked, which bounces the barrier and the item's rig together. OnClear lifts the
 * block and puts the rig back in its rest pose.
 */
#include "board/elements/screw/screw_unit.h"

#include "board/builder/pool_key.h"
#include "board/elements/element_parts.h"
#include "board/elements/screw/barrier_model.h"
#include "board/models/item_model.h"
#include "engine/tween/tweens.h"
#include "play/containers/box_controller.h"
#include "play/items/item_controller.h"
#include "ui/audio/audio_utils.h"

namespace zv {

BarrierModel* ScrewUnit::SpawnBarrier(Node& parent) {
  return SpawnElementModel<BarrierModel>(ZizoVazaPoolKey::ElementModel::Barrier, parent);
}

void ScrewUnit::Build() { CaptureDefaults(); }

void ScrewUnit::CaptureDefaults() {
  // The model may not exist yet in Build, so OnReleaseBlocked tries again before it starts a hop.
  // Capturing once keeps a pose from the middle of a hop from becoming the rest pose.
  if (_defaultsCaptured || !Item().Model()) return;
  _defaultLocalScale = Item().Model()->Anim().LocalScale();
  _defaultLocalPos = Item().Model()->Anim().LocalPosition();
  _defaultsCaptured = true;
}

void ScrewUnit::Apply(ZizoVazaBoxController* box) {
  MarkApplied();
  _sourceBox = Ref(box);
  _isActive = true;
  // Without a box the item is still blocked, but there is no barrier to set up.
  if (!box) return;
  // Screwed items in the same box share the barrier that the first one registered.
  if (!box->Barrier()) box->RegisterBarrier(SpawnBarrier(box->GetNode()));
  if (box->GateDir() != GateDirection::Bottom) Item().SetSorting({}, OFFSETORDERLAYER);
  box->RefreshBarrier();
}

void ScrewUnit::OnReleaseBlocked() {
  if (!_isActive || !Item().AssignedBox()) return;
  CaptureDefaults();
  _bounce.Complete();
  if (_sourceBox && _sourceBox->Barrier()) {
    AudioUtils::PlaySound(SoundEffectName::barrier).Forget();
    _sourceBox->Barrier()->Bounce();
  }
  if (!Item().Model()) return;
  Node& animal = Item().Model()->Anim();
  const float spring = BarrierModel::kSpringShare * _hitDuration;
  // At 0.3 seconds: 0.06 up, 0.09 squash, then 0.15 in which the scale and the position return
  // together. The barrier has a length of its own, and the two squashes coincide only while both
  // lengths are equal.
  _bounce = Sequence(*this)
                .Append(tween::LocalMove(animal, _defaultLocalPos + Vec3(0, _hitHopHeight, 0),
                                         BarrierModel::kRunUpShare * _hitDuration)
                            .Eased(Ease::OutQuad))
                .Append(tween::Scale(animal, _defaultLocalScale * BarrierModel::kSquash,
                                     BarrierModel::kSquashShare * _hitDuration)
                            .Eased(Ease::OutQuad))
                .Append(tween::Scale(animal, _defaultLocalScale, spring).Eased(Ease::OutBack))
                .Join(tween::LocalMove(animal, _defaultLocalPos, spring).Eased(Ease::OutBack));
}

void ScrewUnit::OnBind() { Item().OnTapBlocked.Connect(this, &ScrewUnit::OnReleaseBlocked); }

void ScrewUnit::OnUnbind() { Item().OnTapBlocked.Disconnect(this); }

void ScrewUnit::OnClear() {
  _sourceBox = nullptr;
  _isActive = false;
  // Completed before the pose is restored, so that no tween moves the rig afterwards.
  _bounce.Complete();
  if (_defaultsCaptured && Item().Model()) {
    Item().Model()->Anim().SetLocalScale(_defaultLocalScale).SetLocalPosition(_defaultLocalPos);
  }
}

}  // namespace zv
