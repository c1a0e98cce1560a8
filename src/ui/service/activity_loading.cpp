#include "ui/service/activity_loading.h"

#include "ui/kit/kit.h"

namespace zv {

Node& AddLoadingCover(Node& parent, std::string name) {
  Node& cover = parent.AddChild(std::move(name)).Stretch();
  cover.Add<Image>(kit::kNight.WithAlpha(0.7f)).SetRaycastTarget(true);
  // On its own plate, the spinner stands out from whatever busy art is under the cover.
  Node& plate = kit::Picture(cover, "plate", "Kit/rounded").Sized(260, 260).GetNode();
  plate.Get<Image>()->SetColor(kit::kNight.WithAlpha(0.85f));
  kit::Spinner(plate, "spinner").Sized(170, 170);
  return cover;
}

}  // namespace zv
