#pragma once

#include "engine/values/enum.h"

namespace zv {

/// Whether the player allows notifications.
ZV_ENUM(LocalNotifyStatus, TRUE, FALSE, UNKNOWN);

}  // namespace zv
