/*
 * Publishes badge states by climbing to the root and then walking down, so that parents whose
 * state depends on a child are refreshed too.
 */
#include "commerce/badges/base_notification.h"

#include <algorithm>

#include "core/messenger/world_messenger.h"

namespace zv {

void BaseNotification::PushNotification() const {
  const BaseNotification* root = this;
  // Stops at a node that names no parent or was never linked to one.
  while (root->ParentNotificationType() != zv::NotificationType::None && root->ParentNotification)
    root = root->ParentNotification;
  root->ShowNotification();
}

void BaseNotification::ShowNotification() const {
  WorldMessenger::Pub(NotificationMessage{NotificationType(), GetShowNotificationType()});
  for (const BaseNotification* child : ChildNotifications) child->ShowNotification();
}

bool BaseNotification::GetChildNotification() const {
  return std::ranges::any_of(ChildNotifications, &BaseNotification::GetShowNotificationType);
}

}  // namespace zv
