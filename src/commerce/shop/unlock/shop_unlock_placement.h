#pragma once

#include "commerce/shop/unlock/shop_unlock_feature_config_data.h"
#include "engine/base/signal.h"

namespace zv {

/// One list of conditions of a product's rule.
class ShopUnlockPlacement final : public Tracked {
 public:
  /// Logs the conditions of an unknown type, which are never met.
  ShopUnlockPlacement(GameProductId productId, std::vector<ShopUnlockConditionCsv> conditions);

  bool HasConditions() const { return !_conditions.empty(); }
  bool HasCondition(ShopUnlockConditionType type) const;
  /// True for an empty list.
  bool IsMet() const;
  /// Calls back, as long as this lives, on every message that may have changed the answer.
  void ListenChanged(const Action& onChanged);

 private:
  GameProductId _productId;
  std::vector<ShopUnlockConditionCsv> _conditions;
};

}  // namespace zv
