/*
 * Compares the tab indices of two sheets to choose a side, then slides the view between that side
 * and the centre.
 */
#include "ui/animation/sheet_transition_animation_behaviour.h"

#include "core/helpers/game_extension.h"
#include "ui/tabs/tab_sheet.h"

namespace zv {
namespace {

int TabIndexOf(const Node& view) {
  const auto* sheet = view.Get<TabSheet>();
  return sheet ? sheet->tabIndex : 0;
}

}  // namespace

void SheetTransitionAnimationBehaviour::Setup(Node& view, Node* partner) {
  _view = view;
  if (!partner) return;
  // Tab 1 beside a partner on tab 3 uses the left side. Equal indices use the right, as when
  // neither view has a `TabSheet`.
  const SheetAlignment side = TabIndexOf(view) < TabIndexOf(*partner) ? SheetAlignment::Left : SheetAlignment::Right;
  _beforePosition = GameExtension::ToPosition(isEnterAnimation ? side : SheetAlignment::Center, view);
  _afterPosition = GameExtension::ToPosition(isEnterAnimation ? SheetAlignment::Center : side, view);
}

void SheetTransitionAnimationBehaviour::SetTime(float seconds) {
  const float progress = Evaluate(easeType, duration > 0 ? seconds / duration : 1);
  if (_view) _view->SetAnchoredPosition(Lerp(_beforePosition, _afterPosition, progress));
}

}  // namespace zv
