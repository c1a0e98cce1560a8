#include "app/catalog/catalog.h"
#include "core/config/app_config_loader.h"
#include "core/config/country_code_config.h"
#include "core/config/third_party_config.h"
#include "core/scene/sorting_layers.h"

namespace zv {

void RegisterCore() {
  SortingLayers::Define();
  AppConfigLoader::Add<ThirdPartyConfig>(ConfigBatch::Early);
  AppConfigLoader::Add<CountryCodeConfig>();
}

}  // namespace zv
