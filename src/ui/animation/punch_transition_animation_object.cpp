#include "ui/animation/punch_transition_animation_object.h"

#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_mask.h"

namespace zv {

void PunchTransitionAnimationObject::Setup(Node& view, Node*) {
  _canvasGroup = view.GetOrAdd<CanvasGroup>();
  // A dialog's view holds its panel; a page's is the page, whose window is the whole view.
  _fillsScreen = view.Find("dialog") == nullptr;
  if (!view.Get<ClipMask>()) _clip = view.Add<ClipMask>();
}

void PunchTransitionAnimationObject::SetTime(float seconds) {
  if (!_canvasGroup) return;
  const float progress = duration > 0 ? (seconds - delay) / duration : 1;
  const float grown = Evaluate(_fillsScreen ? Ease::OutCubic : Ease::OutBack, progress);
  _canvasGroup->GetNode().SetLocalScale(afterScale * grown);
  _canvasGroup->SetAlpha(Lerp(beforeAlpha, afterAlpha, grown));
  if ((progress >= 1 || seconds >= Duration()) && _clip) _clip->Destroy();
}

}  // namespace zv
