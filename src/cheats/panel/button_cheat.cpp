/*
 * Makes the button that opens the cheat panel and ties its visibility to the developer flag.
 */
#include "cheats/panel/button_cheat.h"

#include "cheats/panel/cheat_object.h"
#include "cheats/panel/modal_cheat.h"
#include "ui/kit/kit.h"
#include "ui/service/developer_views.h"
#include "ui/service/ui_service.h"

namespace zv {

void ButtonCheat::OpenPanel() { developer_views::OpenCheatPanel(); }

void ButtonCheat::Build() {
  Node& node = GetNode().Sized(230, 92);
  const auto button = kit::TextButton(node, "open_cheats", "Cheats", kit::Tone::Purple).Stretch();
  button->OnClick.Connect(OpenPanel);
  // The component sits on the outer node and toggles the inner button, so it does not switch off
  // its own node.
  node.Add<CheatObject>(std::vector<Ref<Node>>{button.GetNode()});
}

}  // namespace zv
