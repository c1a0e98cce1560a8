#pragma once

#include "engine/values/enum.h"

namespace zv {

ZV_ENUM(AdventureNodeType, reward, milestone);

/// How the road was opened for a claim.
ZV_ENUM(AdventureClaimSource, force_open, tab_click);

/// Whether the player chose a lobby background, or the road did.
ZV_ENUM(AdventureBackgroundAction, use, force);

}  // namespace zv
