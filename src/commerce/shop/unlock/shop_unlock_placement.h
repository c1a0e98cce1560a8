#pragma once

#include <memory>
#include <set>

#include "commerce/shop/unlock/shop_unlock_condition.h"

namespace zv {

/// One list of conditions of a product's rule.
class ShopUnlockPlacement final {
 public:
  /// A condition of an unknown type is logged and never met.
  ShopUnlockPlacement(GameProductId productId, const std::vector<ShopUnlockConditionCsv>& conditions);

  bool HasConditions() const { return !_conditions.empty(); }
  bool HasCondition(ShopUnlockConditionType type) const { return _types.contains(type); }
  /// True for an empty list; tested in order, up to the first that fails.
  bool IsMet() const;
  /// Calls back, as long as this lives, on every message that may have changed the answer.
  void ListenChanged(const Action& onChanged);

 private:
  /// In the configuration's order; null where the type was unknown.
  std::vector<std::unique_ptr<BaseShopUnlockCondition>> _conditions;
  std::set<ShopUnlockConditionType> _types;
};

}  // namespace zv
