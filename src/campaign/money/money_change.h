#pragma once

#include "campaign/money/money_type.h"

namespace zv {

/// A balance has changed.
struct MoneyChange {
  MoneyType Type = MoneyType::coin;
};

}  // namespace zv
