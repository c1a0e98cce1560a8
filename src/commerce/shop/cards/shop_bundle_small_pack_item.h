#pragma once

#include "commerce/shop/cards/shop_bundle_item.h"

namespace zv {

class Image;

/// The usual card, a row of the shop or a page of the carousel: the rewards side by side, over the name and the price.
class ShopBundleSmallPackItem final : public ShopBundleItem {
 public:
  using ShopBundleItem::ShopBundleItem;

 private:
  void BuildFace() override;
  /// The middle row, when it has rewards, takes its room from the right.
  void OnRewardsBound(bool hasCenter) override;

  float rewardRowWidthWithCenter = kWidth - 36;
  float rewardRowPosXWithCenter = 0;

  Ref<Node> _rewardRow;
  Ref<Node> _centerHolder;
  Ref<Image> _rightHolderBackground;
};

}  // namespace zv
