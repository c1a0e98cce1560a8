#include "campaign/screen/activity_booster_guide.h"

#include "engine/ui/safe_area.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"

namespace zv {

void ActivityBoosterGuide::Build() {
  Node& safeArea = GetNode().AddChild("safe_area");
  safeArea.Add<SafeArea>();
  Node& card = kit::Card(safeArea, "card").Anchor(anchor::kTop).At(0, -150).Sized(1000, 210);
  kit::Picture(card, "icon", "Booster_Atlas/shuffle").Anchor(anchor::kLeft).At(120, 6).Sized(160, 160);
  kit::Label(card, "text", Localized("booster_guide_shuffle"), kit::Wrapped(kit::kHeading)).Stretch(220, 22, 40, 34);
}

}  // namespace zv
