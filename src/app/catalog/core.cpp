#include "app/catalog/catalog.h"
#include "core/config/app_config_loader.h"
#include "core/config/country_code_config.h"
#include "core/config/third_party_config.h"
#include "core/debug/debug_console.h"
#include "core/helpers/vfx_utils.h"
#include "core/scene/sorting_layers.h"
#include "engine/assets/template.h"

namespace zv {

void RegisterCore() {
  SortingLayers::Define();
  AppConfigLoader::Add<ThirdPartyConfig>(ConfigBatch::Early);
  AppConfigLoader::Add<CountryCodeConfig>();
  AddTemplate<DebugConsole>(DebugConsole::kAssetKey);
  AddTemplate(VfxUtils::kImpactKey, &VfxUtils::BuildImpact);
}

}  // namespace zv
