#pragma once

#include "engine/values/enum.h"

namespace zv {

ZV_ENUM(AdType, banner, inter, rewarded);

/// Why an interstitial was not shown.
ZV_ENUM(AdShowFailReason, loading, retry_wait, retry_stopped, not_loading, expired, display_fail);

}  // namespace zv
