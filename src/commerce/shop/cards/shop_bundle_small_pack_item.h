#pragma once

#include "commerce/shop/cards/shop_bundle_item.h"

namespace zv {

/// The usual card, a row of the shop or a page of the carousel: the rewards side by side, over the name and the price.
class ShopBundleSmallPackItem final : public ShopBundleItem {
 public:
  using ShopBundleItem::ShopBundleItem;

 private:
  void BuildFace() override;
  void OnRewardsBound(bool hasCenter) override;

  Ref<Node> _centerHolder;
  Ref<Node> _rightHolder;
};

}  // namespace zv
