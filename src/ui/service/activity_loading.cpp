#include "ui/service/activity_loading.h"

#include "ui/kit/kit.h"

namespace zv {

Node& AddLoadingCover(Node& parent, std::string name) {
  Node& cover = parent.AddChild(std::move(name)).Stretch();
  cover.Add<Image>(kit::kNight.WithAlpha(0.7f)).SetRaycastTarget(true);
  kit::Spinner(cover, "spinner");
  return cover;
}

}  // namespace zv
