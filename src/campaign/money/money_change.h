#pragma once

#include "core/types/money_type.h"

namespace zv {

/// A balance has changed.
struct MoneyChange {
  MoneyType Type = MoneyType::coin;
};

struct MoneyEarnMessage {
  MoneyType Type = MoneyType::coin;
  int value = 0;
};

/// `value` is what was asked for, as a positive number.
struct MoneyUseMessage {
  MoneyType type = MoneyType::coin;
  int value = 0;
};

}  // namespace zv
