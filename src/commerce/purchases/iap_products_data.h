#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/types/game_product_id.h"
#include "engine/serial/field.h"
#include "engine/values/ordered_map.h"

namespace zv {

/// One product of the catalogue. What it grants is up to the feature that sells it.
struct IAPProductCsv {
  GameProductId gameProductId{};
  /// The id that is registered with the store, on every platform.
  std::string googlePlayId;
  /// In US dollars: the revenue that a purchase counts for, and the price shown until the store has named its own.
  float googlePlayPrice = 0;
  std::string appleAppStoreId;
  float appleAppStorePrice = 0;

  static constexpr auto Fields = std::tuple{Field{"gameProductId", &IAPProductCsv::gameProductId},
                                            Field{"googlePlayId", &IAPProductCsv::googlePlayId},
                                            Field{"googlePlayPrice", &IAPProductCsv::googlePlayPrice}.AtLeast(0),
                                            Field{"appleAppStoreId", &IAPProductCsv::appleAppStoreId},
                                            Field{"appleAppStorePrice", &IAPProductCsv::appleAppStorePrice}.AtLeast(0)};
};

/// The catalogue in use, and the shape of its remote record.
struct IAPProductsRemoteData {
  IAPProductsRemoteData() = default;
  explicit IAPProductsRemoteData(std::vector<IAPProductCsv> rows) : products(std::move(rows)) {}

  std::vector<IAPProductCsv> products;

  /// By the name of its `GameProductId`. False, with a row of zeros, when the name is none or has no row.
  bool TryGetProductData(std::string_view name, IAPProductCsv& row) const;
  /// The rows, one for each id.
  std::vector<IAPProductCsv> GetAllProducts() const;
  /// The name of the product with that store id; empty when there is none.
  std::string GetGameProductID(std::string_view storeId) const;

  static constexpr auto Fields = std::tuple{Field{"products", &IAPProductsRemoteData::products}};

 private:
  /// By id, made from `products` on the first lookup. Of rows with one id the first stays, and the others are logged.
  const OrderedMap<GameProductId, IAPProductCsv>& Lookup() const;

  mutable std::optional<OrderedMap<GameProductId, IAPProductCsv>> _lookup;
};

/// The packaged catalogue: the rows as they are written, and the table by id that `ConvertData` makes of them.
struct IAPProductsData {
  static constexpr std::string_view kAssetKey = "IAP.IAPProductsData";

  std::vector<IAPProductCsv> rows;
  OrderedMap<GameProductId, IAPProductCsv> products;

  /// Makes `products` over again. Of rows with one id the first stays, and the others are logged.
  void ConvertData();
  void OnLoaded() { ConvertData(); }
  /// The table, in its order.
  IAPProductsRemoteData ToRemoteData() const;
  std::vector<IAPProductCsv> GetAllProducts() const;
  /// The same, with the remote rows merged in by id.
  IAPProductsRemoteData Resolve() const;

  static constexpr auto Fields = std::tuple{Field{"rows", &IAPProductsData::rows}};
};

}  // namespace zv
