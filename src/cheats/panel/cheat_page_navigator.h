#pragma once

#include <vector>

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

 private:
  void OnCreate() override;
  void OnEnable() override { Select(s_selectedIndex); }

  static inline int s_selectedIndex = 0;

  std::vector<Page> _pages;
};

}  // namespace zv
