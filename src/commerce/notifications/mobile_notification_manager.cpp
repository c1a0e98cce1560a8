/*
 * Passes the app's pause and return on to MobileNotificationService, and ignores both until its
 * start-up has finished.
 */
#include "commerce/notifications/mobile_notification_manager.h"

#include "commerce/notifications/mobile_notification_service.h"
#include "playerdata/services/player_service.h"

namespace zv {

void MobileNotificationManager::OnAppPause(bool paused) {
  MobileNotificationService& service = PlayerService::MobileNotificationService();
  if (!service.IsInitialized()) return;
  paused ? service.LoadNotifications() : service.ClearScheduleNotifications();
}

}  // namespace zv
