#pragma once

#include "engine/values/enum.h"

namespace zv {

/// `coming_soon` marks a placeholder card: it is never owned, forced or selected.
ZV_ENUM(AdventureBackgroundType, none, bg_1, bg_2, bg_3, bg_4, coming_soon = 100);

}  // namespace zv
