#pragma once

#include "engine/values/enum.h"

namespace zv {

/// What came of asking for hearts. `NOT_ENOUGH_MONEY` also stands for an ad that failed.
ZV_ENUM(BuyHeartResult, FULL, NOT_ENOUGH_MONEY, BY_COIN, BY_ADS, BY_IAP);

}  // namespace zv
