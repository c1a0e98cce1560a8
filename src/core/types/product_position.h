#pragma once

#include "engine/values/enum.h"

namespace zv {

/// Where an offer was opened from.
ZV_ENUM(ProductPosition, none, main, shop, minishop, revive, booster, chain_offer, win, candy_hunt);

}  // namespace zv
