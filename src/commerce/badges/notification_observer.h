#pragma once

#include "commerce/badges/notification_type.h"
#include "engine/scene/component.h"

namespace zv {

/// Shows `notiObject` for as long as the badge of that type is lit.
class NotificationObserver final : public Component {
 public:
  NotificationObserver(NotificationType notificationType, Ref<Node> notiObject)
      : _notificationType(notificationType), _notiObject(std::move(notiObject)) {}

 private:
  void OnCreate() override;
  void OnNotification(const NotificationMessage& message);

  NotificationType _notificationType;
  Ref<Node> _notiObject;
};

}  // namespace zv
