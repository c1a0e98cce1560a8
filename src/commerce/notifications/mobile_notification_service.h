#pragma once

#include "playerdata/services/base_service.h"

namespace zv {

/// Schedules local notifications.
class MobileNotificationService final : public BaseService {
 public:
  // TODO(commerce): the service itself.
  void RequestPermissionFromPopup() {}
  bool CanShowPermissionPopup() const { return false; }
  void SetPermissionPopupShown() {}
  std::string PermissionPopupDebug() const { return {}; }
};

}  // namespace zv
