/*
 * Names the currencies; `coin` is 0, so a default `ResourceItem` means coins.
 */
#pragma once

#include "engine/values/enum.h"

namespace zv {

ZV_ENUM(MoneyType, none = -1, coin = 0);

}  // namespace zv
