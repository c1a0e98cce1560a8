#pragma once

#include <optional>
#include <vector>

#include "commerce/notifications/mobile_notification_config_data.h"
#include "commerce/notifications/notification_data.h"

namespace zv {

/// What the schedule depends on, at the moment when the player leaves.
struct NotificationState {
  /// A season of the pass that is open and has not run out.
  struct Season {
    TimeSpan endsIn;
    /// Nothing once the middle has passed.
    std::optional<TimeSpan> halfWayIn;
    bool isMaxLevel = false;
  };

  /// In the device's time zone.
  DateTime now;
  int firedToday = 0;
  int level = 0;
  /// Nothing while they are full.
  std::optional<TimeSpan> heartsFullIn;
  std::optional<Season> season;
  /// The win streak is unlocked, and its event is not open.
  bool awaitsWinStreak = false;
  /// A streak is running with rewards still to win.
  bool hasStreakToKeep = false;
  /// For developers: everything comes this much sooner.
  TimeSpan advance;
};

/// The notifications that `state` calls for, earliest first, less those that come too soon after another or after the
/// day's cap has been reached.
std::vector<NotificationData> BuildNotificationSchedule(const std::vector<MobileNotificationData>& rows,
                                                        const MobileNotificationCommonCsv& rules,
                                                        const NotificationState& state);

}  // namespace zv
