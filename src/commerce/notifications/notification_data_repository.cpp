/*
 * Keeps the saved notification record: the pending list, today's fired count, the sessions and the
 * prompt's mark. SetPendingNotifications writes the list at scheduling, and
 * ConsumeFiredNotifications later sorts out what has come due.
 */
#include "commerce/notifications/notification_data_repository.h"

#include <utility>

#include "engine/values/text.h"

namespace zv {
namespace {

// Stands for an intentData that is no number; such an entry still counts as fired but is not
// reported.
constexpr int kNoId = -1;

}  // namespace

void NotificationDataRepository::SetPermissionPopupShown() {
  MutablePlayerData().PermissionPopupShown = true;
  Save();
}

void NotificationDataRepository::IncreaseSessionCount() {
  ++MutablePlayerData().SessionCount;
  Save();
}

void NotificationDataRepository::SetPendingNotifications(const std::vector<NotificationData>& sent) {
  PlayerNotificationCollection& record = MutablePlayerData();
  record.PendingTicks.clear();
  record.PendingIds.clear();
  for (const NotificationData& entry : sent) {
    record.PendingTicks.push_back(entry.timeNoti.Ticks());
    record.PendingIds.push_back(ParseInt(entry.intentData).value_or(kNoId));
  }
  Save();
}

// At 10:00, entries for yesterday 21:00, today 08:00 and today 12:00 give two reported ids and one
// added to today's count. The 12:00 entry is dropped.
std::vector<int> NotificationDataRepository::ConsumeFiredNotifications(DateTime now) {
  // Must come first, since the loop compares each entry with today's LocalDayKey.
  RefreshDay(now);
  PlayerNotificationCollection& record = MutablePlayerData();
  const std::vector<int64_t> ticks = std::exchange(record.PendingTicks, {});
  const std::vector<int> ids = std::exchange(record.PendingIds, {});

  std::vector<int> fired;
  for (size_t i = 0; i < ticks.size(); ++i) {
    const DateTime time = DateTime::FromTicks(ticks[i]);
    if (time > now) continue;
    // The two lists are parallel; if their lengths differ, the ids cannot be matched and only the
    // count is kept.
    if (ids.size() == ticks.size() && ids[i] >= 0) fired.push_back(ids[i]);
    if (DayKey(time) == record.LocalDayKey) ++record.FiredCountToday;
  }
  Save();
  return fired;
}

int NotificationDataRepository::GetFiredCountToday(DateTime now) {
  RefreshDay(now);
  return PlayerData().FiredCountToday;
}

void NotificationDataRepository::RefreshDay(DateTime now) {
  PlayerNotificationCollection& record = MutablePlayerData();
  // The exchange stores today's key and yields the old one, so the count is reset once when the
  // day changes.
  if (std::exchange(record.LocalDayKey, DayKey(now)) != DayKey(now)) record.FiredCountToday = 0;
}

}  // namespace zv
