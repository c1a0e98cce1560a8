#include "app/catalog/catalog.h"
#include "board/config/zizo_vaza_config.h"
#include "core/config/app_config_loader.h"
#include "ui/animation/ui_animation_data.h"

namespace zv {

void RegisterBoard() {
  AppConfigLoader::Add<ZizoVazaConfig>();
  RegisterBoardElements();
}

}  // namespace zv
