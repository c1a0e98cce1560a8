/*
 * Locks a box to one colour and paints it to match, through a visual that is spawned on first use
 * and then kept.
 */
#include "board/elements/color_holder/custom_color_holder.h"

#include "board/builder/pool_key.h"
#include "board/elements/color_holder/custom_color_holder_model.h"
#include "board/elements/element_parts.h"
#include "board/models/box_model.h"
#include "play/containers/box_controller.h"

namespace zv {

void CustomColorHolder::Apply(ItemColor color) {
  if (color == ItemColor::None) return Clear();
  MarkApplied();
  _lockedColor = color;
  if (!_model) {
    _model =
        Ref(SpawnElementModel<CustomColorHolderModel>(ZizoVazaPoolKey::ElementModel::CustomColorHolder, GetNode()));
  }
  // The lock holds even when no visual could be spawned.
  if (_model) {
    _model->Show();
    _model->ApplyToBox(color, Box().GateDir(), &Box().Model());
  }
  Box().NotifyStateChanged();
}

void CustomColorHolder::OnClear() {
  // Read before the reset, so clearing a holder that was not active leaves the plate's art alone.
  const bool wasActive = IsActive();
  _lockedColor = ItemColor::None;
  if (!_model) return;
  _model->Hide();
  if (wasActive) _model->RestoreBox(Box().GateDir(), &Box().Model());
}

}  // namespace zv
