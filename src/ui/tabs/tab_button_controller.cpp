/*
 * Numbers the tab buttons below its node and, on a selection, updates each tab before it reports
 * the index.
 */
#include "ui/tabs/tab_button_controller.h"

#include "engine/scene/node.h"

namespace zv {

void TabButtonController::Initialize(std::function<void(int)> onClick) {
  _onClicked = std::move(onClick);
  _buttons.clear();
  for (TabButton* button : GetNode().GetAllInChildren<TabButton>(true)) {
    // The size before the append is the new tab's index: 0 for the first, 1 for the second.
    button->Initialize(static_cast<int>(_buttons.size()), Bind(this, &TabButtonController::SetTabSelected));
    _buttons.emplace_back(button);
  }
}

void TabButtonController::SetTabSelected(int index) {
  _currentIndex = index;
  for (int i = 0; i < std::ssize(_buttons); ++i) {
    if (i == index) {
      _buttons[i]->OnSelected();
    } else {
      _buttons[i]->OnDeselected();
    }
  }
  if (_onClicked) _onClicked(index);
}

}  // namespace zv
