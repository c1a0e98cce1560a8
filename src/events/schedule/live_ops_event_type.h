#pragma once

#include "engine/values/enum.h"

namespace zv {

/// The key of the live-ops schedule.
ZV_ENUM(LiveOpsEventType, win_streak, balloon_rise, boat_race, sky_race, halloween, black_friday);

}  // namespace zv
