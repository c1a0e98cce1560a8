#pragma once

#include <functional>
#include <vector>

#include "ui/tabs/tab_button.h"

namespace zv {

/// Keeps one of the tabs below its node selected.
class TabButtonController final : public Component {
 public:
  /// Numbers the tabs in tree order. Comes before the first selection.
  void Initialize(std::function<void(int)> onClick);
  /// The same as a click on that tab.
  void SetTabSelected(int index);
  int CurrentIndex() const { return _currentIndex; }

 private:
  std::vector<Ref<TabButton>> _buttons;
  int _currentIndex = 0;
  std::function<void(int)> _onClicked;
};

}  // namespace zv
