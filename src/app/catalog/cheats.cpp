/*
 * Registers the developers' views. The cheat modal has a modal type, while the other three go by
 * string keys that the UI folder owns, so that the UI can load them without including the cheats.
 */
#include "app/catalog/catalog.h"
#include "cheats/campaign/cheat_levelinteraction.h"
#include "cheats/level_check/modal_level_check.h"
#include "cheats/panel/button_cheat.h"
#include "cheats/panel/modal_cheat.h"
#include "engine/assets/template.h"
#include "ui/service/developer_views.h"
#include "ui/service/ui_service.h"

namespace zv {

void RegisterCheats() {
  RegisterView<ModalType::modal_cheat>();
  AddTemplate<ModalLevelCheck>(UIService::kLevelCheckKey);
  AddTemplate<ButtonCheat>(std::string(developer_views::kCheatButton));
  AddTemplate<CheatLevelinteraction>(std::string(developer_views::kLevelResult));
}

}  // namespace zv
