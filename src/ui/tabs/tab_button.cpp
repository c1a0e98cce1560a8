/*
 * Passes a click on the node's button, with the tab's index, to the callback from `Initialize`;
 * before that, clicks do nothing.
 */
#include "ui/tabs/tab_button.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace zv {

void TabButton::Build() { GetNode().GetOrAdd<Button>().OnClick.Connect(this, &TabButton::OnClick); }

void TabButton::Initialize(int index, std::function<void(int)> onClick) {
  _index = index;
  _onClick = std::move(onClick);
}

void TabButton::OnClick() {
  if (_onClick) _onClick(_index);
}

}  // namespace zv
