#pragma once

#include "engine/values/enum.h"

namespace zv {

/// The board elements that the campaign introduces one by one. A name is also that of the element's icon.
ZV_ENUM(ElementType, Extra_Box, Mystery_Animal, Curtain, Glass_Stall, Colored_Stall, Barn, Lock_and_Key, Frozen,
        Blooming_Stall, Captured_Animal, Surprise_Crate, Cart_Animal, Towel, Connect, Passage, Glass_Animal);

}  // namespace zv
