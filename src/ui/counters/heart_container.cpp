#include "ui/counters/heart_container.h"

#include "campaign/hearts/heart_ui.h"
#include "engine/ui/stack_layout.h"

namespace zv {

void HeartContainer::Build() { GetNode().Sized(720, 140).Add<StackLayout>(Axis::Horizontal); }

void HeartContainer::Initilaize(int current, int max) {
  while (std::ssize(_hearts) < max) _hearts.emplace_back(GetNode().AddChild("heart").Add<HeartUI>());

  const Vec2 room = GetNode().Size();
  const float side = std::min(room.y, room.x / static_cast<float>(std::max(max, 1)));
  // Slots past a lowered maximum are left as an earlier call made them.
  for (int i = 0; i < max; ++i) {
    _hearts[i]->GetNode().Sized(side, side).SetActive(true);
    _hearts[i]->SetHeart(i < current);
  }
}

}  // namespace zv
