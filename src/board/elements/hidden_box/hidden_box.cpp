#include "board/elements/hidden_box/hidden_box.h"

#include "board/builder/pool_key.h"
#include "board/elements/element_parts.h"
#include "board/elements/hidden_box/hidden_box_model.h"
#include "play/containers/box_controller.h"
#include "ui/audio/audio_utils.h"

namespace zv {

void HiddenBox::ShowShut() {
  if (!_model) _model = SpawnElementModel<HiddenBoxModel>(ZizoVazaPoolKey::ElementModel::HiddenBox, GetNode());
  if (!_model) return;
  _model->SetModelbyDirection(Box().GateDir());
  _model->Show(Remaining());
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
