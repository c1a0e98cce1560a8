/*
 * `Setup` gathers a `CanvasGroup` for each subtree that can fade without touching the title, and
 * `SetTime` then sets the same alpha on all of them.
 */
#include "ui/animation/title_handover_transition.h"

#include "engine/ui/canvas_group.h"

namespace zv {
namespace {

bool Holds(const Node& node, const Node& part) {
  for (const Node* at = &part; at; at = at->Parent()) {
    if (at == &node) return true;
  }
  return false;
}

/// Every part of `node` that does not hold `title`, down to the title's siblings.
void CollectAround(Node& node, const Node& title, std::vector<Ref<CanvasGroup>>& groups) {
  for (int index = 0; index < node.ChildCount(); ++index) {
    Node& child = node.Child(index);
    if (&child == &title) continue;
    if (Holds(child, title)) {
      // The title's ancestors are entered, not faded, since a group's alpha would dim the title
      // below it too.
      CollectAround(child, title, groups);
    } else {
      groups.emplace_back(child.GetOrAdd<CanvasGroup>());
    }
  }
}

}  // namespace

void TitleHandoverTransition::Setup(Node& view, Node*) {
  _groups.clear();
  // A title that is gone or lies outside the view leaves nothing to spare, so the view fades as a
  // whole.
  if (_title && Holds(view, *_title)) {
    CollectAround(view, *_title, _groups);
  } else {
    _groups.emplace_back(view.GetOrAdd<CanvasGroup>());
  }
}

void TitleHandoverTransition::SetTime(float seconds) {
  const float progress = SmoothStep(seconds / Duration());
  for (const Ref<CanvasGroup>& group : _groups) {
    if (group) group->SetAlpha(_entering ? progress : 1 - progress);
  }
}

}  // namespace zv
