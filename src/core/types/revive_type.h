#pragma once

#include "engine/values/enum.h"

namespace zv {

/// What a revive does on the board.
ZV_ENUM(ReviveType, AddCapacity = 0, SpawnExtraHolder = 1, None = -1);

}  // namespace zv
