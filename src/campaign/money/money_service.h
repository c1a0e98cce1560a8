#pragma once

#include "campaign/money/money_type.h"

namespace zv {

/// Keeps the player's coins.
class MoneyService {
 public:
  // TODO(campaign): the service itself.
  static void Initialize() {}
  static int GetMoney(MoneyType) { return 0; }
};

}  // namespace zv
