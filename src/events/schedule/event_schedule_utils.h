#pragma once

#include <optional>
#include <string_view>

#include "engine/values/date_time.h"
#include "events/schedule/event_schedule_data.h"

namespace zv {

/// From `start` up to, not including, `end`.
struct EventWindow {
  DateTime start;
  DateTime end;

  bool operator==(const EventWindow&) const = default;
};

/// Window arithmetic over schedule rows, at a given time.
class EventScheduleUtils {
 public:
  static constexpr int DAYS_OF_WEEK = 7;

  /// Of several, the one that started last; on a tie, the first row's.
  static std::optional<EventWindow> TryGetActiveWindow(const EventScheduleRows& rows, DateTime nowUtc);
  static std::optional<EventWindow> TryGetActiveWindow(const EventScheduleData& row, DateTime nowUtc);
  /// The earliest start after `nowUtc`.
  static std::optional<DateTime> TryGetNextStart(const EventScheduleRows& rows, DateTime nowUtc);
  static std::optional<DateTime> TryGetNextStart(const EventScheduleData& row, DateTime nowUtc);

  static bool IsFixedDate(const EventScheduleData& row) { return !row.StartTimeUtc.empty(); }
  static std::optional<EventWindow> TryGetFixedWindow(const EventScheduleData& row);
  /// Of a weekly row. One that ends when it starts lasts the whole week.
  static TimeSpan GetDuration(const EventScheduleData& row);
  static DateTime GetLastStart(const EventScheduleData& row, DateTime nowUtc);
  /// A text without a zone is in UTC.
  static std::optional<DateTime> TryParseUtc(std::string_view text);
};

}  // namespace zv
