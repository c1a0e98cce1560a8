#include "events/schedule/event_schedule_utils.h"

#include "engine/values/text.h"

namespace zv {
namespace {

constexpr TimeSpan kWeek = TimeSpan::FromDays(EventScheduleUtils::DAYS_OF_WEEK);

TimeSpan DaysUntil(std::int64_t fromDay, std::int64_t toDay) {
  constexpr int kDays = EventScheduleUtils::DAYS_OF_WEEK;
  return TimeSpan::FromDays(1) * (((toDay - fromDay) % kDays + kDays) % kDays);
}

}  // namespace

std::optional<EventWindow> EventScheduleUtils::TryGetActiveWindow(const EventScheduleRows& rows, DateTime nowUtc) {
  std::optional<EventWindow> latest;
  for (const EventScheduleData& row : rows) {
    const auto window = TryGetActiveWindow(row, nowUtc);
    if (window && (!latest || window->start > latest->start)) latest = window;
  }
  return latest;
}

std::optional<EventWindow> EventScheduleUtils::TryGetActiveWindow(const EventScheduleData& row, DateTime nowUtc) {
  std::optional<EventWindow> window;
  if (IsFixedDate(row)) {
    window = TryGetFixedWindow(row);
  } else {
    const DateTime start = GetLastStart(row, nowUtc);
    window = {start, start + GetDuration(row)};
  }
  return window && window->start <= nowUtc && nowUtc < window->end ? window : std::nullopt;
}

std::optional<DateTime> EventScheduleUtils::TryGetNextStart(const EventScheduleRows& rows, DateTime nowUtc) {
  std::optional<DateTime> earliest;
  for (const EventScheduleData& row : rows) {
    const auto start = TryGetNextStart(row, nowUtc);
    if (start && (!earliest || *start < *earliest)) earliest = start;
  }
  return earliest;
}

std::optional<DateTime> EventScheduleUtils::TryGetNextStart(const EventScheduleData& row, DateTime nowUtc) {
  if (!IsFixedDate(row)) return GetLastStart(row, nowUtc) + kWeek;
  const auto window = TryGetFixedWindow(row);
  return window && window->start > nowUtc ? std::optional(window->start) : std::nullopt;
}

std::optional<EventWindow> EventScheduleUtils::TryGetFixedWindow(const EventScheduleData& row) {
  const auto start = TryParseUtc(row.StartTimeUtc);
  const auto end = TryParseUtc(row.EndTimeUtc);
  if (!start || !end || *end <= *start) return std::nullopt;
  return EventWindow{*start, *end};
}

TimeSpan EventScheduleUtils::GetDuration(const EventScheduleData& row) {
  const TimeSpan length = DaysUntil(row.StartDayOfWeek, row.EndDayOfWeek) + TimeSpan::FromHours(row.EndHourUtc) -
                          TimeSpan::FromHours(row.StartHourUtc);
  return length > TimeSpan::Zero() ? length : length + kWeek;
}

DateTime EventScheduleUtils::GetLastStart(const EventScheduleData& row, DateTime nowUtc) {
  const DateTime startDay = nowUtc.Date() - DaysUntil(row.StartDayOfWeek, static_cast<int>(nowUtc.DayOfWeek()));
  const DateTime candidate = startDay.AddHours(row.StartHourUtc);
  return candidate > nowUtc ? candidate - kWeek : candidate;
}

std::optional<DateTime> EventScheduleUtils::TryParseUtc(std::string_view text) {
  const std::string_view trimmed = Trim(text);
  return DateTime::ParseIso(trimmed).or_else([trimmed] { return DateTime::ParseHttpDate(trimmed); });
}

}  // namespace zv
