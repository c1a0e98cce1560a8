/*
 * Registers two data assets holding default remote configuration values, each under the asset key
 * that its own type declares.
 */
#include "app/catalog/catalog.h"
#include "engine/assets/data_asset.h"
#include "remoteconfig/default_ads_remote_config_data.h"
#include "remoteconfig/default_remote_config_data.h"

namespace zv {

void RegisterRemoteConfig() {
  AddData<DefaultRemoteConfigData>(std::string(DefaultRemoteConfigData::kAssetKey));
  AddData<DefaultAdsRemoteConfigData>(std::string(DefaultAdsRemoteConfigData::kAssetKey));
}

}  // namespace zv
