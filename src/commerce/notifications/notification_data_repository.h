#pragma once

#include <vector>

#include "commerce/notifications/notification_data.h"
#include "commerce/notifications/player_notification_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_notification" record, saving every change. Times are in the device's time zone.
class NotificationDataRepository final : public BaseDataRepository<PlayerNotificationCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;

  bool PermissionPopupShown() const { return PlayerData().PermissionPopupShown; }
  void SetPermissionPopupShown();
  int SessionCount() const { return PlayerData().SessionCount; }
  void IncreaseSessionCount();

  void SetPendingNotifications(const std::vector<NotificationData>& sent);
  /// Counts the pending notifications whose time has come, gives their ids, and forgets them all, due or not.
  std::vector<int> ConsumeFiredNotifications(DateTime now);
  int GetFiredCountToday(DateTime now);

 private:
  /// The number yyyymmdd.
  static int DayKey(DateTime time) { return time.Year() * 10000 + time.Month() * 100 + time.Day(); }
  void RefreshDay(DateTime now);
};

}  // namespace zv
