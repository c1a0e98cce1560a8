#include "commerce/badges/base_notification.h"

#include <algorithm>

#include "core/messenger/world_messenger.h"

namespace zv {

void BaseNotification::PushNotification() const {
  const BaseNotification* root = this;
  while (root->_parentNotification) root = root->_parentNotification;
  root->ShowNotification();
}

void BaseNotification::ShowNotification() const {
  WorldMessenger::Pub(NotificationMessage{NotificationType(), GetShowNotificationType()});
  for (const BaseNotification* child : _childNotifications) child->ShowNotification();
}

bool BaseNotification::GetChildNotification() const {
  return std::ranges::any_of(_childNotifications, &BaseNotification::GetShowNotificationType);
}

}  // namespace zv
