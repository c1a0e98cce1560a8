/*
 * Defines the sorting layers, then adds the debug console and the impact effect, which a function
 * builds.
 */
#include "app/catalog/catalog.h"
#include "core/scene/sorting_layers.h"
#include "engine/assets/template.h"
#include "ui/animation/vfx_utils.h"
#include "ui/debug/debug_console.h"

namespace zv {

void RegisterCore() {
  SortingLayers::Define();
  AddTemplate<DebugConsole>(DebugConsole::kAssetKey);
  AddTemplate(VfxUtils::kImpactKey, &VfxUtils::BuildImpact);
}

}  // namespace zv
