#include "ui/animation/punch_transition_animation_object.h"

#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"

namespace zv {

void PunchTransitionAnimationObject::Setup(Node& view, Node*) { _canvasGroup = view.GetOrAdd<CanvasGroup>(); }

void PunchTransitionAnimationObject::SetTime(float seconds) {
  if (!_canvasGroup) return;
  const float grown = Evaluate(Ease::OutBack, duration > 0 ? (seconds - delay) / duration : 1);
  _canvasGroup->GetNode().SetLocalScale(afterScale * grown);
  _canvasGroup->SetAlpha(Lerp(beforeAlpha, afterAlpha, grown));
}

}  // namespace zv
