#pragma once

#include "engine/values/enum.h"

namespace zv {

/// The in-app badges. `None` is the parent of a root.
ZV_ENUM(NotificationType, None = 0, UserProfile = 1);

/// Whether a badge shows now.
struct NotificationMessage {
  zv::NotificationType NotificationType = zv::NotificationType::None;
  bool IsShow = false;
};

}  // namespace zv
