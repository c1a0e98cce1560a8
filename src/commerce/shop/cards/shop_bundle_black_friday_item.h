#pragma once

#include "commerce/shop/cards/shop_bundle_item.h"

namespace zv {

/// Shows the first half of its rewards as the pack, and the second half as a free gift.
class ShopBundleBlackFridayItem final : public ShopBundleItem {
 public:
  using ShopBundleItem::ShopBundleItem;

 private:
  void BuildFace() override;
  void Initialize() override;
  RewardViews AddHalf(std::string name, float x);
  static void BindHalf(const RewardViews& slots, std::vector<ResourceItem> rewards);

  RewardViews _packSlots;
  RewardViews _freeSlots;
};

}  // namespace zv
