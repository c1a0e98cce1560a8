#pragma once

#include "engine/values/enum.h"

namespace zv {

/// What came of a tap on a booster.
ZV_ENUM(BoosterStatus, CAN_USE = 1, CAN_NOT_USE = 0, NOT_ENOUGH_BOOSTER = -1);

/// Where a booster was tapped: the booster bar, or the path's capacity counter.
ZV_ENUM(BoosterClickSource, bottom, path_counter);

}  // namespace zv
