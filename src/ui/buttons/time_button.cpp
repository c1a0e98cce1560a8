#include "ui/buttons/time_button.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace zv {

void TimeButton::Build() {
  Node& node = GetNode();
  // A kit button has brought its own feedback, which would sound twice.
  if (auto* other = node.Get<ResponsiveButton>(); other && other != this) other->Destroy();
  _currentButton = node.GetOrAdd<Button>();
  _timeUI = node.AddChild("timer").Add<TimeRemainUI>();
  _timeUI->GetNode().Anchor(anchor::kBottom).At(8, -8).Sized(190, 52);
}

void TimeButton::AddListener(Action callback) { _currentButton->OnClick.Connect(std::move(callback)); }

}  // namespace zv
