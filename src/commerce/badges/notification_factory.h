#pragma once

#include <memory>

#include "commerce/badges/base_notification.h"

namespace zv {

/// Knows the node of each badge.
class NotificationFactory {
 public:
  /// A new node; null for a type that has none.
  static std::unique_ptr<BaseNotification> GetNotification(NotificationType type);
};

}  // namespace zv
