#pragma once

#include "ui/layout/banner_visibility_changed_message.h"

namespace zv {

/// Remove-ads time was added, whether or not a period is running now.
struct ActiveRemoveAdMessage {};

}  // namespace zv
