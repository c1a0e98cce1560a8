#pragma once

#include "commerce/shop/player_shop_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_shop" record, saving every change.
class ShopDataRepository final : public BaseDataRepository<PlayerShopCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;
};

}  // namespace zv
