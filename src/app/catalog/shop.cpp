#include "app/catalog/catalog.h"
#include "commerce/purchases/iap_products_data.h"
#include "commerce/shop/shop_config_data.h"
#include "commerce/shop/unlock/shop_unlock_feature_config_data.h"
#include "core/config/app_config_loader.h"

namespace zv {

void RegisterShop() {
  AddData<IAPProductsData>(std::string(IAPProductsData::kAssetKey));
  AppConfigLoader::Add<ShopConfigData>();
  AppConfigLoader::Add<ShopUnlockFeatureConfigData>();
}

}  // namespace zv
