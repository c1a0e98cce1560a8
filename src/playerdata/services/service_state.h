#pragma once

#include "engine/values/enum.h"

namespace zv {

/// PENDING while the player chooses between the device's save and the cloud's; timed rules stand still meanwhile.
ZV_ENUM(ServiceState, INITIALIZED, PENDING);

}  // namespace zv
