#pragma once

#include "commerce/shop/cards/base_shop_bundle_item.h"

namespace zv {

/// The low card that leads to the season pass's own purchase modal.
class ShopBundleBattlePassItem final : public BaseShopBundleItem {
 public:
  using BaseShopBundleItem::BaseShopBundleItem;

 private:
  void Build() override;
  void OpenPurchase();
};

}  // namespace zv
