/*
 * Supplies the visuals and sound of a countdown lock, through a glass case spawned on first
 * showing. When none could be spawned the hooks skip it, and the opening still sounds.
 */
#include "board/elements/count_locker/count_locker.h"

#include "board/builder/pool_key.h"
#include "board/elements/count_locker/count_locker_model.h"
#include "board/elements/element_parts.h"
#include "play/containers/box_controller.h"
#include "ui/audio/audio_utils.h"

namespace zv {

void CountLocker::ShowShut() {
  if (!_model) _model = Ref(SpawnElementModel<CountLockerModel>(ZizoVazaPoolKey::ElementModel::CountLocker, GetNode()));
  if (!_model) return;
  _model->Show(Remaining());
  Node& visual = _model->GetNode();
  // The offset is in the case's units, so the case's own world scale applies, not the box's.
  visual.SetPosition(GetNode().Position() + _model->GetSpawnOffset(Box().GateDir()) * visual.WorldScale());
}

void CountLocker::ShowTick() {
  if (_model) _model->TickCount(Remaining());
}

void CountLocker::ShowOpening() {
  if (_model) _model->Hide();
  AudioUtils::PlaySound(SoundEffectName::count_lock_complete).Forget();
}

void CountLocker::ResetVisual() {
  if (_model) _model->ResetForPool();
}

}  // namespace zv
