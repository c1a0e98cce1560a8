#include "app/catalog/catalog.h"
#include "engine/assets/template.h"
#include "engine/navigation/view.h"
#include "ui/kit/basics.h"
#include "ui/service/view_types.h"

namespace zv {

void RegisterLobby() {
  // TODO(lobby): the main menu.
  AddTemplate(NameOf(ScreenType::screen_main_menu), [](Node& node) {
    node.Add<Screen>();
    kit::CoverBackground(node, "background", Art("Loading/background"));
  });
}

}  // namespace zv
