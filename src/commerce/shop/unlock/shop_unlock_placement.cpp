/*
 * Builds one condition object for each configured entry and answers for the whole list, passing a
 * change listener on to each condition that could be made.
 */
#include "commerce/shop/unlock/shop_unlock_placement.h"

#include <algorithm>

namespace zv {

ShopUnlockPlacement::ShopUnlockPlacement(GameProductId productId,
                                         const std::vector<ShopUnlockConditionCsv>& conditions) {
  for (const ShopUnlockConditionCsv& condition : conditions) {
    _conditions.push_back(ShopUnlockFactory::Create(productId, condition.conditionType, condition.conditionParams));
    _types.insert(condition.conditionType);
  }
}

bool ShopUnlockPlacement::IsMet() const {
  // A null entry fails the test, so an unknown type keeps the whole list unmet.
  return std::ranges::all_of(_conditions, [](const auto& condition) { return condition && condition->IsMet(); });
}

void ShopUnlockPlacement::ListenChanged(const Action& onChanged) {
  for (const auto& condition : _conditions) {
    if (condition) condition->ListenChanged(onChanged);
  }
}

}  // namespace zv
