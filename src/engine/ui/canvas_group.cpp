/*
 * Folds a group into the draw state by multiplying alpha and and-ing flags, so a nested group can
 * only take away, never give back.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/node.h"

namespace zv {

void CanvasGroup::Modify(DrawState& state) const {
  state.alpha *= _alpha;
  state.interactable &= _interactable;
  state.blocksRaycasts &= _blocksRaycasts;
}

void CanvasGroup::CloneTo(Node& node) const {
  auto& copy = node.Add<CanvasGroup>();
  copy._alpha = _alpha;
  copy._interactable = _interactable;
  copy._blocksRaycasts = _blocksRaycasts;
  copy.SetEnabled(IsEnabled());
}

}  // namespace zv
