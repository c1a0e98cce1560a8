#include "app/catalog/catalog.h"
#include "engine/assets/data_asset.h"
#include "ui/animation/ui_setting.h"

namespace zv {

void RegisterUi() { AddData<UISetting>(UISetting::kKey); }

}  // namespace zv
