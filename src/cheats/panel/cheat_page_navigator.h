#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/process_state.h"
#include "engine/scene/component.h"

namespace zv {

class Button;

/// Shows one page of the panel at a time. The choice lasts as long as the process, so the panel reopens where it was.
class CheatPageNavigator final : public Component {
 public:
  struct Page {
    Ref<Button> tab;
    Ref<Node> root;
  };

  explicit CheatPageNavigator(std::vector<Page> pages) : _pages(std::move(pages)) {}

  void Select(int index);

  /// The colours of the selected tab's image and of the others'.
  Color selectedTabColor = kWhite;
  Color normalTabColor{0.6f, 0.6f, 0.6f, 1};

 private:
  void OnCreate() override;
  void OnEnable() override { Select(s_selectedIndex); }

  static inline const Owned<int> s_selectedIndex{0};

  std::vector<Page> _pages;
};

}  // namespace zv
