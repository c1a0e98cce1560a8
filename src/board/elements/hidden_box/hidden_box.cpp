/*
 * Shows a countdown lock as a crate that is shut, ticks down and bursts. The visual is spawned by
 * the first ShowShut and kept for later ones; without it, only the opening sound remains.
 */
#include "board/elements/hidden_box/hidden_box.h"

#include "board/builder/pool_key.h"
#include "board/elements/element_parts.h"
#include "board/elements/hidden_box/hidden_box_model.h"
#include "play/containers/box_controller.h"
#include "ui/audio/audio_utils.h"

namespace zv {

void HiddenBox::ShowShut() {
  if (!_model) _model = Ref(SpawnElementModel<HiddenBoxModel>(ZizoVazaPoolKey::ElementModel::HiddenBox, GetNode()));
  if (!_model) return;
  const GateDirection gate = Box().GateDir();
  _model->SetModelbyDirection(gate);
  _model->Show();
  _model->SetCount(Remaining());
  Node& visual = _model->GetNode();
  // An offset of 1 on a crate at world scale 0.5 moves it by 0.5.
  visual.SetPosition(GetNode().Position() + _model->GetSpawnOffset(gate) * visual.WorldScale());
}

void HiddenBox::ShowTick() {
  if (_model) _model->TickCount(Remaining());
}

void HiddenBox::ShowOpening() {
  AudioUtils::PlaySound(SoundEffectName::wood_box_break).Forget();
  if (_model) _model->Hide();
}

void HiddenBox::ResetVisual() {
  if (_model) _model->ResetForPool();
}

}  // namespace zv
