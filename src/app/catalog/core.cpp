#include "app/catalog/catalog.h"
#include "core/debug/debug_console.h"
#include "core/helpers/vfx_utils.h"
#include "core/scene/sorting_layers.h"
#include "engine/assets/template.h"

namespace zv {

void RegisterCore() {
  SortingLayers::Define();
  AddTemplate<DebugConsole>(DebugConsole::kAssetKey);
  AddTemplate(VfxUtils::kImpactKey, &VfxUtils::BuildImpact);
}

}  // namespace zv
