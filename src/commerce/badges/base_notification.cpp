#include "commerce/badges/base_notification.h"

#include <algorithm>

#include "core/messenger/world_messenger.h"

namespace zv {

void BaseNotification::PushNotification() const {
  const BaseNotification* root = this;
  while (root->_parent) root = root->_parent;
  root->ShowNotification();
}

void BaseNotification::ShowNotification() const {
  WorldMessenger::Pub(NotificationMessage{NotificationType(), GetShowNotificationType()});
  for (const BaseNotification* child : _children) child->ShowNotification();
}

bool BaseNotification::GetChildNotification() const {
  return std::ranges::any_of(_children, &BaseNotification::GetShowNotificationType);
}

}  // namespace zv
