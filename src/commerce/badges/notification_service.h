#pragma once

#include "commerce/badges/notification_type.h"

namespace zv {

/// The tree of in-app badges: the marks on buttons behind which something new waits.
class NotificationService {
 public:
  /// Builds the tree. It reads no feature's state, so it may run before the player's data has loaded.
  static void Initialize();
  /// Publishes a `NotificationMessage` for every badge of the tree that holds this one.
  static void PushNotification(NotificationType type);
  static bool GetShowNotification(NotificationType type);
};

}  // namespace zv
