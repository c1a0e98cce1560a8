/*
 * Wires each tab to its page and keeps the pages exclusive; enabling selects the remembered page
 * again.
 */
#include "cheats/panel/cheat_page_navigator.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace zv {

void CheatPageNavigator::OnCreate() {
  // The index is captured by value, as the loop variable is gone when a tab is clicked.
  for (int i = 0; i < std::ssize(_pages); ++i) _pages[i].tab->OnClick.Connect(this, [this, i] { Select(i); });
}

// An index outside the list would hide all the pages.
void CheatPageNavigator::Select(int index) {
  s_selectedIndex = index;
  for (int i = 0; i < std::ssize(_pages); ++i) {
    _pages[i].root->SetActive(i == index);
    _pages[i].tab->GetNode().GetInChildren<Image>()->SetColor(i == index ? selectedTabColor : normalTabColor);
  }
}

}  // namespace zv
