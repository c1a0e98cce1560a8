/*
 * Builds the product catalogue and answers lookups in it by name or store id. The packaged rows
 * are first reduced to one per product id, then `Resolve` merges any remote rows into them. The
 * resulting catalogue indexes its rows on the first lookup and uses that index for every later
 * one.
 */
#include "commerce/purchases/iap_products_data.h"

#include "core/log/log_helper.h"
#include "remoteconfig/m_firebase_remote_config.h"

namespace zv {

namespace {

using ProductTable = OrderedMap<GameProductId, IAPProductCsv>;

/// Of rows with one id the first stays, and `onDuplicate` hears of the others.
ProductTable TableOf(const std::vector<IAPProductCsv>& rows, void (*onDuplicate)(GameProductId)) {
  ProductTable table;
  for (const IAPProductCsv& row : rows) {
    if (!table.TryAdd(row.gameProductId, row)) onDuplicate(row.gameProductId);
  }
  return table;
}

std::vector<IAPProductCsv> RowsOf(const ProductTable& table) {
  std::vector<IAPProductCsv> rows;
  for (const auto& [id, row] : table) rows.push_back(row);
  return rows;
}

}  // namespace

const ProductTable& IAPProductsRemoteData::Lookup() const {
  // The table is built once and kept, so a change to `products` after the first lookup does not
  // show in the results.
  if (!_lookup)
    _lookup = TableOf(products, [](GameProductId id) {
      LogHelper::LogErrorFormat("[IAP Remote] Duplicate Game Product Id={0}", id);
    });
  return *_lookup;
}

bool IAPProductsRemoteData::TryGetProductData(std::string_view name, IAPProductCsv& row) const {
  const std::optional<GameProductId> id = ParseEnum<GameProductId>(name);
  // A name that parses to no id skips the table altogether.
  const IAPProductCsv* found = id ? Lookup().Find(*id) : nullptr;
  row = found ? *found : IAPProductCsv{};
  return found != nullptr;
}

std::vector<IAPProductCsv> IAPProductsRemoteData::GetAllProducts() const { return RowsOf(Lookup()); }

std::string IAPProductsRemoteData::GetGameProductID(std::string_view storeId) const {
  for (const auto& [id, row] : Lookup()) {
    // Only the Google id is compared, and the first match in table order wins.
    if (row.googlePlayId == storeId) return NameOf(id);
  }
  return {};
}

void IAPProductsData::ConvertData() {
  products =
      TableOf(rows, [](GameProductId id) { LogHelper::LogErrorFormat("[CSV IAP] Duplicate Game Product Id={0}", id); });
}

IAPProductsRemoteData IAPProductsData::ToRemoteData() const { return IAPProductsRemoteData(GetAllProducts()); }

std::vector<IAPProductCsv> IAPProductsData::GetAllProducts() const { return RowsOf(products); }

IAPProductsRemoteData IAPProductsData::Resolve() const {
  const auto remote = MFirebaseRemoteConfig::TryGetRemoteData<IAPProductsRemoteData>(
      RemoteConfigParam::GetRemoteConfigKey(RemoteConfigParam::IAP_PRODUCTS_REMOTE_CONFIG));
  // A remote record without rows counts as none, so it cannot empty the catalogue.
  if (!remote || remote->products.empty()) {
    LogHelper::Log("Load IAP Products Local Config");
    return ToRemoteData();
  }
  LogHelper::Log("Load IAP Products Remote Config");
  // The base is the table's rows, already free of duplicates, rather than the raw `rows`; the two
  // lists are matched by `gameProductId`.
  return IAPProductsRemoteData(MFirebaseRemoteConfig::OverrideById("IAPProductCsv", ToRemoteData().products,
                                                                   remote->products, &IAPProductCsv::gameProductId));
}

}  // namespace zv
