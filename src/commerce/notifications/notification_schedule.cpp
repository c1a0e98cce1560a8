/*
 * Turns the configured rows and a snapshot of the player's state into a sorted list of
 * notifications to send. Each enabled row yields no, one or several fire times, and each time
 * becomes an entry moved earlier by the test offset. The merged list is then sorted, thinned by a
 * minimum gap and last cut by the daily cap. Both filters walk the entries in time order, so the
 * sort must come before them.
 */
#include "commerce/notifications/notification_schedule.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "core/time/time_service.h"
#include "engine/values/text.h"

namespace zv {
namespace {

using Times = std::vector<DateTime>;

constexpr int kDaysOfWeek = 7;
constexpr int kDailyLoopCount = 7;
constexpr int kWeeklyLoopCount = 2;

Times OnceIf(bool isDue, DateTime time) { return isDue ? Times{time} : Times{}; }

Times OnceAfter(DateTime now, std::optional<TimeSpan> wait) { return wait ? Times{now + *wait} : Times{}; }

/// From `first`, or from one period later when that is before `earliest`.
Times Recurring(DateTime first, DateTime earliest, int periodDays, int count) {
  // With a daily hour of 12:00 and an `earliest` of 14:00 today, the series starts at 12:00
  // tomorrow; an equal time stays.
  if (earliest > first) first = first.AddDays(periodDays);
  Times times;
  for (int i = 0; i < count; ++i) times.push_back(first.AddDays(i * periodDays));
  return times;
}

Times FireTimes(const MobileNotificationData& row, const NotificationState& state) {
  using enum MobileNotificationType;
  const DateTime afterAbsence = state.now.AddHours(row.timeAfk);
  // `param1` is an hour of the day only for TIME_OF_DAY and DAY_IN_WEEK; for LEVEL_PROGRESSION it
  // is the lowest level.
  const DateTime hourToday = state.now.Date().AddHours(row.param1);
  const auto& season = state.season;
  switch (row.notificationType) {
    case TIME_OF_DAY:
      return Recurring(hourToday, afterAbsence, 1, row.isLoop ? kDailyLoopCount : 1);
    case INACTIVITY:
      return {afterAbsence};
    case HEART_FULL:
      return OnceAfter(state.now, state.heartsFullIn);
    case LEVEL_PROGRESSION:
      // The upper bound is exclusive: with 5 and 10, levels 5 to 9 get the reminder and level 10
      // does not.
      return OnceIf(row.param1 <= state.level && state.level < row.param2, afterAbsence);
    case DAY_IN_WEEK:
      return Recurring(TimeService::GetLocalTimeNextDayOfWeek(hourToday, static_cast<DayOfWeek>(row.param2)),
                       afterAbsence, kDaysOfWeek, row.isLoop ? kWeeklyLoopCount : 1);
    case BATTLE_PASS_NEW:
      // Waits for both the season's end and the absence, whichever is later.
      return season ? Times{std::max(state.now + season->endsIn, afterAbsence)} : Times{};
    case BATTLE_PASS_PROGRESS:
      return OnceIf(season && !season->isMaxLevel, afterAbsence);
    case BATTLE_PASS_TIME_RUNNING_OUT:
      return season ? OnceAfter(state.now, season->halfWayIn) : Times{};
    case WIN_STREAK_NEW:
      return OnceIf(state.awaitsWinStreak, afterAbsence);
    case WIN_STREAK_PROGRESS:
      return OnceIf(state.hasStreakToKeep, afterAbsence);
  }
  return {};
}

NotificationData MakeEntry(const MobileNotificationData& row, DateTime time, int level) {
  // Repeats of a row share its id and differ only in their time.
  NotificationData entry{std::to_string(row.id), time, row.titleKey, row.contentKey};
  if (row.notificationType == MobileNotificationType::LEVEL_PROGRESSION) {
    // The first placeholder becomes the levels still missing: 3 at level 7 with a `param2` of 10.
    // `FireTimes` admits only levels below `param2`, so it is at least 1.
    entry.title = ReplaceAll(ReplaceAll(row.titleKey, "{0}", std::to_string(row.param2 - level)), "{1}", row.param3);
    entry.description.clear();
  }
  return entry;
}

/// Appends an entry, earlier by the developer's test offset.
void ScheduleNotification(std::vector<NotificationData>& schedule, const MobileNotificationData& row, DateTime time,
                          const NotificationState& state) {
  schedule.push_back(MakeEntry(row, time - state.advance, state.level));
}

/// Each entry that stays is the anchor of those after it. A dropped entry takes out the first one equal to it, which
/// for a row repeated at the same moment is the earlier of the two.
std::vector<NotificationData> KeepSpaced(std::vector<NotificationData> entries, int seconds) {
  if (entries.empty()) return entries;
  // The loop runs over a copy because erasing from `entries` would invalidate its iterators.
  const std::vector<NotificationData> walk = entries;
  DateTime anchor = walk.front().timeNoti;
  for (const NotificationData& entry : walk | std::views::drop(1)) {
    if (entry.timeNoti < anchor.AddSeconds(seconds)) {
      entries.erase(std::ranges::find(entries, entry));
    } else {
      anchor = entry.timeNoti;
    }
  }
  return entries;
}

std::vector<NotificationData> KeepWithinDailyCap(const std::vector<NotificationData>& entries, int cap,
                                                 const NotificationState& state) {
  // A cap of zero or less means no limit.
  if (cap <= 0) return entries;
  std::map<DateTime, int> countOfDay{{state.now.Date(), state.firedToday}};
  std::vector<NotificationData> kept;
  for (const NotificationData& entry : entries) {
    // Dropped entries raise the count too, which is harmless once the cap is passed. With a cap of
    // 3 and 2 already fired today, today's first entry is kept and its second is dropped.
    if (++countOfDay[entry.timeNoti.Date()] <= cap) kept.push_back(entry);
  }
  return kept;
}

}  // namespace

std::vector<NotificationData> BuildNotificationSchedule(const std::vector<MobileNotificationData>& rows,
                                                        const MobileNotificationCommonCsv& rules,
                                                        const NotificationState& state) {
  std::vector<NotificationData> entries;
  int position = 0;
  for (const MobileNotificationData& row : rows) {
    // The disabled numbers are places in the table counted from 1, not row ids, so `position` must
    // advance for skipped rows as well.
    if (std::ranges::count(rules.notificationIdDisables, ++position) > 0) continue;
    for (const DateTime time : FireTimes(row, state)) ScheduleNotification(entries, row, time, state);
  }
  // Stable, so that entries of the same moment keep the order of their rows.
  std::stable_sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.timeNoti < b.timeNoti; });
  // Spacing goes first, so an entry dropped for being too close uses up none of its day's cap.
  return KeepWithinDailyCap(KeepSpaced(entries, rules.pushNotiDuration), rules.maxNotiPerDay, state);
}

}  // namespace zv
