/*
 * Draws the cover as an overlay with a mark on it, and the reveal effect as a separate rig. The
 * effect is not a child of the overlay, so `Hide` can switch the overlay off and still play it.
 */
#include "board/elements/mystery/mystery_unit_model.h"

#include "board/elements/element_order.h"
#include "board/elements/element_parts.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig.h"

namespace zv {

void MysteryUnitModel::Build() {
  _overlay = AddSpritePart(GetNode(), "overlay", _overlayArt, ElementOrder::kMystery).GetNode();
  _mark = AddSpritePart(*_overlay, "mark", "Elements/mystery_mark", ElementOrder::kMystery + 1).GetNode();
  _revealFx = AddRigPart(GetNode(), "reveal_fx", "mystery_reveal", ElementOrder::kItemEffect);
  _revealFx->GetNode().SetActive(false);
}

// The box stays upright while the car under it turns.
void MysteryUnitModel::OnLateUpdate() {
  if (_overlay->IsActiveSelf()) _overlay->SetRotation(0);
}

void MysteryUnitModel::Show() {
  GetNode().SetActive(true);
  _overlay->SetActive(true).SetRotation(0);
}

void MysteryUnitModel::Hide(const Action& onComplete) {
  _overlay->SetActive(false);
  _revealFx->GetNode().SetActive(true);
  // The callback also runs when the clip cannot start; the owner relies on it to give the model
  // back.
  if (!_revealFx->Play("fx", false, onComplete) && onComplete) onComplete();
}

void MysteryUnitModel::ResetForPool() {
  // `Show` does not touch the effect, so it has to be stopped and switched off here, before the
  // next use.
  _revealFx->Stop();
  _revealFx->GetNode().SetActive(false);
  ResetDefaultSortingLayer();
  GetNode().SetActive(false);
}

}  // namespace zv
