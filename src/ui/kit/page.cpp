#include "ui/kit/page.h"

#include <algorithm>

#include "engine/ui/hit_area.h"
#include "engine/ui/image.h"
#include "ui/kit/theme.h"

namespace zv::kit {
namespace {

// Each is narrower than the one behind it, which leaves stripes on both sides.
constexpr std::pair<float, Color> kPostStripes[] = {{50, kInk}, {43, kWoodDark}, {35, kWood}, {15, kSand}, {7, kInk}};
constexpr float kPostReach = kPostStripes[0].first;
/// Beyond this the rows would leave too little of a tablet's height to the list.
constexpr float kMaxScale = 1.3f;

/// Scales the page to the width of its parent, posts included, and keeps it the parent's full height.
class PageFit final : public Component {
  void OnLayout() override {
    const Vec2 room = GetNode().Parent()->Size();
    const float scale = std::min(room.x / (kPageWidth + 2 * kPostReach), kMaxScale);
    if (scale <= 0) return;
    GetNode().Anchor(anchor::kCenter).SetSizeDelta({kPageWidth, room.y / scale}).At(0, 0).SetLocalScale(scale);
  }
};

}  // namespace

Node& Page(Node& parent, std::string name, const Sprite* wall) {
  // Touches pass through the wall to whatever is below, as they did through the gap that it fills.
  parent.AddChild("wall").Stretch().Add<Image>(wall, ImageMode::Tiled).SetRaycastTarget(false);
  Node& page = parent.AddChild(std::move(name)).Anchor(anchor::kCenter).SetSizeDelta({kPageWidth, 0});
  page.Add<HitArea>();
  page.Add<PageFit>();
  for (const auto& [reach, color] : kPostStripes) page.AddChild("post").Stretch(-reach, 0, -reach, 0).Add<Image>(color);
  return page;
}

}  // namespace zv::kit
