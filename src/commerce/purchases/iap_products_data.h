#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commerce/shop/game_product_id.h"
#include "engine/serial/field.h"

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
  std::vector<IAPProductCsv> products;

  /// By the name of its `GameProductId`; null when there is no such row.
  const IAPProductCsv* TryGetProductData(std::string_view name) const;
  /// The name of the product with that store id; empty when there is none.
  std::string GetGameProductID(std::string_view storeId) const;

  static constexpr auto Fields = std::tuple{Field{"products", &IAPProductsRemoteData::products}};
};

/// The packaged catalogue.
struct IAPProductsData {
  static constexpr std::string_view kAssetKey = "IAP.IAPProductsData";

  std::vector<IAPProductCsv> products;

  /// Of rows with one id the first stays, and the others are logged.
  IAPProductsRemoteData ToRemoteData() const;
  /// The same, with the remote rows merged in by id.
  IAPProductsRemoteData Resolve() const;

  static constexpr auto Fields = std::tuple{Field{"products", &IAPProductsData::products}};
};

}  // namespace zv
