/*
 * Names the boosters; a `ResourceItem` of type `booster` carries one as its `Id`.
 */
#pragma once

#include "engine/values/enum.h"

namespace zv {

ZV_ENUM(BoosterType, NONE = -1, UNDO = 0, SHUFFLE = 1, EXTRA_CAPACITY = 2, REMOVE_ITEM = 3);

}  // namespace zv
