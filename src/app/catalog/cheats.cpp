#include "app/catalog/catalog.h"
#include "cheats/level_check/modal_level_check.h"
#include "cheats/panel/modal_cheat.h"
#include "engine/assets/template.h"
#include "ui/service/ui_service.h"

namespace zv {

void RegisterCheats() {
  RegisterView<ModalType::modal_cheat>();
  AddTemplate<ModalLevelCheck>(UIService::kLevelCheckKey);
}

}  // namespace zv
