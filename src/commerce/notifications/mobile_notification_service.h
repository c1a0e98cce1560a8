#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// Schedules local notifications.
class MobileNotificationService final : public BaseService {
 public:
  // TODO(commerce): the service itself.
  void RequestPermissionFromPopup() {}
};

}  // namespace zv
