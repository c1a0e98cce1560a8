#pragma once

#include "commerce/shop/cards/shop_bundle_item.h"

namespace zv {

/// The low card that sells the removal of ads.
class ShopBundleRemoveAdsItem final : public ShopBundleItem {
 public:
  using ShopBundleItem::ShopBundleItem;

 private:
  void BuildFace() override { AddPurchaseButton(BuildBanner(ShopText("remove_ads_summary"))); }
};

}  // namespace zv
