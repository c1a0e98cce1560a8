#pragma once

#include <string_view>

#include "commerce/shop/bundle_pack_csv.h"

namespace zv {

/// The pack table, packaged or remote.
struct ShopConfigData {
  static constexpr std::string_view kAssetKey = "Shop.Model.DataCsv.ShopConfigData";

  std::vector<BundlePackCsv> bundlePacks;

  static constexpr auto Fields = std::tuple{Field{"bundlePacks", &ShopConfigData::bundlePacks}};
};

using ShopRemoteData = ShopConfigData;

}  // namespace zv
