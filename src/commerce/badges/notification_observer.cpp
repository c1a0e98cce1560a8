/*
 * Sets the node's state once on creation and afterwards follows the published messages.
 */
#include "commerce/badges/notification_observer.h"

#include "commerce/badges/notification_service.h"
#include "core/messenger/world_messenger.h"
#include "engine/scene/node.h"

namespace zv {

void NotificationObserver::OnCreate() {
  WorldMessenger::Sub(this, &NotificationObserver::OnNotification);
  // Messages sent before the subscription were missed, so the current state is asked for here.
  _notiObject->SetActive(NotificationService::GetShowNotification(_notificationType));
}

void NotificationObserver::OnNotification(const NotificationMessage& message) {
  if (message.NotificationType == _notificationType) _notiObject->SetActive(message.IsShow);
}

}  // namespace zv
