/*
 * Draws one slot as two copies of a sprite: a faint black one that stays, and a coloured one over
 * it that SetHeart switches.
 */
#include "campaign/hearts/heart_ui.h"

#include "ui/kit/kit.h"

namespace zv {

void HeartUI::Build() {
  const Sprite* heart = Art("SpecialIcon_Atlas/heart");
  kit::Picture(GetNode(), "empty", heart).Stretch()->SetColor(kBlack.WithAlpha(0.22f));
  _activeHeart = kit::Picture(GetNode(), "filled", heart).Stretch().GetNode();
}

void HeartUI::SetHeart(bool active) { _activeHeart->SetActive(active); }

}  // namespace zv
