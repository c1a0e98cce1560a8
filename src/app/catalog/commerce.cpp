#include "app/catalog/catalog.h"
#include "commerce/ads/ads_config_data.h"
#include "core/config/app_config_loader.h"

namespace zv {

void RegisterCommerce() { AppConfigLoader::Add<AdsConfigData>(ConfigBatch::Both); }

}  // namespace zv
