#include "ui/kit/page.h"

#include "engine/ui/hit_area.h"
#include "engine/ui/image.h"
#include "ui/kit/theme.h"

namespace zv::kit {

Node& Page(Node& parent, std::string name) {
  // Each is narrower than the one behind it, which leaves stripes on both sides.
  constexpr std::pair<float, Color> kPostStripes[] = {{50, kInk}, {43, kWoodDark}, {35, kWood}, {15, kSand}, {7, kInk}};
  Node& page = parent.AddChild(std::move(name)).SetAnchors(anchor::kBottom, anchor::kTop).SetSizeDelta({kPageWidth, 0});
  page.Add<HitArea>();
  for (const auto& [reach, color] : kPostStripes) page.AddChild("post").Stretch(-reach, 0, -reach, 0).Add<Image>(color);
  return page;
}

}  // namespace zv::kit
