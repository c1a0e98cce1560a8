#include "commerce/purchases/iap_products_data.h"

#include <algorithm>

#include "core/log/log_helper.h"
#include "remoteconfig/m_firebase_remote_config.h"

namespace zv {

const IAPProductCsv* IAPProductsRemoteData::TryGetProductData(std::string_view name) const {
  const std::optional<GameProductId> id = ParseEnum<GameProductId>(name);
  if (!id) return nullptr;
  const auto row = std::ranges::find(products, *id, &IAPProductCsv::gameProductId);
  return row != products.end() ? &*row : nullptr;
}

std::string IAPProductsRemoteData::GetGameProductID(std::string_view storeId) const {
  const auto row = std::ranges::find(products, storeId, &IAPProductCsv::googlePlayId);
  return row != products.end() ? NameOf(row->gameProductId) : std::string();
}

IAPProductsRemoteData IAPProductsData::ToRemoteData() const {
  IAPProductsRemoteData table;
  for (const IAPProductCsv& row : products) {
    if (table.TryGetProductData(NameOf(row.gameProductId))) {
      LogHelper::LogErrorFormat("[CSV IAP] Duplicate Game Product Id={0}", row.gameProductId);
    } else {
      table.products.push_back(row);
    }
  }
  return table;
}

IAPProductsRemoteData IAPProductsData::Resolve() const {
  const auto remote = MFirebaseRemoteConfig::TryGetRemoteData<IAPProductsRemoteData>(
      RemoteConfigParam::GetRemoteConfigKey(RemoteConfigParam::IAP_PRODUCTS_REMOTE_CONFIG));
  if (!remote || remote->products.empty()) {
    LogHelper::Log("Load IAP Products Local Config");
    return ToRemoteData();
  }
  LogHelper::Log("Load IAP Products Remote Config");
  return {MFirebaseRemoteConfig::OverrideById("IAPProductCsv", ToRemoteData().products, remote->products,
                                              &IAPProductCsv::gameProductId)};
}

}  // namespace zv
