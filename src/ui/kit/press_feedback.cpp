/*
 * Gives a control its grey look while it is not interactable, and its answer to a press: the
 * custom feedback if one is set, otherwise a squeeze.
 */
#include "ui/kit/press_feedback.h"

#include "engine/base/process_state.h"
#include "engine/render/subtree_effect.h"
#include "engine/tween/tweens.h"

namespace zv::kit {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kSqueezeSeconds = 0.1f;

class Squeeze final : public Component {
 public:
  // The check comes before `Stop`, while the old tween can still be seen. From a resting scale of
  // 1, a press heads for 0.95 and a release for 1, each from wherever the node is.
  void SetPressed(bool pressed) {
    // A press that interrupts the way back must not take the shrunken scale for the resting one.
    if (pressed && !_tween.IsAlive()) _restingScale = GetNode().LocalScale();
    _tween.Stop();
    _tween = tween::Scale(GetNode(), _restingScale * (pressed ? kPressedScale : 1), kSqueezeSeconds).RealTime();
  }

 private:
  Vec3 _restingScale{1};
  Tween _tween;
};

std::function<void(Control&)>& CustomFeedback() {
  static const Owned<std::function<void(Control&)>> feedback;
  return *feedback;
}

}  // namespace

// The feedback is chosen here, once per control, so a later `SetPressFeedback` does not change
// controls already made.
void MakeResponsive(Control& control) {
  Node& node = control.GetNode();
  control.OnInteractableChanged.Connect(
      &node, [&node](bool interactable) { node.GetOrAdd<SubtreeEffect>().grey = interactable ? 0 : 1; });
  if (CustomFeedback()) {
    CustomFeedback()(control);
  } else {
    control.OnPressed.Connect(&node.Add<Squeeze>(), &Squeeze::SetPressed);
  }
}

void SetPressFeedback(std::function<void(Control&)> addFeedback) { CustomFeedback() = std::move(addFeedback); }

}  // namespace zv::kit
