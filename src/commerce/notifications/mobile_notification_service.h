#pragma once

#include <string>
#include <string_view>

#include "commerce/notifications/mobile_notification_config_data.h"
#include "playerdata/services/base_service.h"

namespace zv {

/// Brings the player back with local notifications. The schedule is built anew whenever the app is left and cancelled
/// whenever it returns; what fired in between is reported at the next start.
class MobileNotificationService final : public BaseService {
 public:
  static constexpr std::string_view DEFAULT_CHANNEL = "tovrin_channel";

  /// Where no rule says when the lobby asks for the permission, this asks, and waits for the answer.
  Task<> Initialize() override;
  bool IsInitialized() const { return _isInitialized; }

  void LoadNotifications();
  void ClearScheduleNotifications();
  /// For developers: sends one that is due in a few seconds, past every rule.
  void CheatSchedule();

  // The lobby's prompt, which comes before the system's own.

  bool HasPermissionConfig() const { return _rules.permissionSession > 0 || _rules.permissionLevel > 0; }
  bool IsPermissionAsked() const;
  bool CanShowPermissionPopup() const;
  /// Every term of `CanShowPermissionPopup`, for the log.
  std::string PermissionPopupDebug() const;
  void SetPermissionPopupShown();
  void RequestPermissionFromPopup();

 private:
  bool IsSessionReached() const;
  bool IsLevelReached() const;

  MobileNotificationCommonCsv _rules;
  bool _isInitialized = false;
};

}  // namespace zv
