#pragma once

#include "commerce/shop/player_shop_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_shop" record, saving every change.
class ShopDataRepository final : public BaseDataRepository<PlayerShopCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;

  bool HasBought(GameProductId id) const { return GetNumberBought(id) > 0; }
  int GetNumberBought(GameProductId id) const { return PlayerData().ProductBought.ValueOr(id); }
  void AddProductBought(GameProductId id);

  const OrderedMap<GameProductId, ProductDurationInfo>& ProductDuration() const {
    return PlayerData().ProductDurationInfo;
  }
  /// Its sale period has started, and may have ended.
  bool IsProductDurationUnlock(GameProductId id) const { return ProductDuration().contains(id); }
  /// Starts the sale period, only ever once.
  void UnlockDurationProduct(GameProductId id);
  /// The minimum date when the period has not started.
  DateTime GetProductTimeEnd(GameProductId id, int durationSeconds) const;
  bool IsProductTimeOut(GameProductId id) const { return ProductDuration().ValueOr(id).IsTimeOut; }
  void SetProductTimeOut(GameProductId id);

  bool IsOfferButtonUnlocked(GameProductId id) const { return PlayerData().ProductTrigger.ValueOr(id); }
  void UnlockOfferButton(GameProductId id);

  bool HasBoughtInMiniPack(GameProductId id) const { return PlayerData().MiniPackBought.ValueOr(id) > 0; }
  void AddMiniPackBought(GameProductId id);

  int GetPopupShownInDay(GameProductId id) const;
  void AddPopupShownInDay(GameProductId id);
};

}  // namespace zv
