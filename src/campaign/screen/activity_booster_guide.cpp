#include "campaign/screen/activity_booster_guide.h"

#include "engine/ui/safe_area.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"

namespace zv {

void ActivityBoosterGuide::Build() {
  Node& safeArea = GetNode().AddChild("safe_area");
  safeArea.Add<SafeArea>();
  // Over the level's tile, and clear of the buttons on either side of it.
  Node& card = kit::Card(safeArea, "card").Anchor(anchor::kTop).At(0, -130).Sized(620, 210);
  kit::Picture(card, "icon", "Booster_Atlas/shuffle").Anchor(anchor::kLeft).At(90, 6).Sized(124, 124);
  kit::Label(card, "text", Localized("booster_guide_shuffle"), kit::Wrapped(kit::Plain(44))).Stretch(160, 22, 24, 34);
}

}  // namespace zv
