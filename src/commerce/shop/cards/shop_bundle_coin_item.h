#pragma once

#include "commerce/shop/cards/shop_bundle_item.h"

namespace zv {

/// A coin pack's tile, three to a row.
class ShopBundleCoinItem final : public ShopBundleItem {
 public:
  static constexpr Vec2 kSize{312, 430};

  using ShopBundleItem::ShopBundleItem;

 private:
  void BuildFace() override;
};

}  // namespace zv
