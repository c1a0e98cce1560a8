#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/values/enum.h"
#include "engine/values/time_span.h"

namespace zv {

ZV_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// An instant in UTC, in 100 ns ticks from the start of year 1. The default, `MinValue`, means "never". Arithmetic
/// stops at `MinValue` and `MaxValue` (the end of year 9999).
class DateTime {
 public:
  constexpr DateTime() = default;
  /// Throws `std::out_of_range` for a date or time of day that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime MinValue() { return {}; }
  static constexpr DateTime MaxValue() { return FromTicks(kMaxTicks); }
  static constexpr DateTime UnixEpoch() { return FromTicks(kUnixEpochTicks); }
  static constexpr DateTime FromTicks(int64_t ticks) {
    DateTime time;
    time._ticks = ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks;
    return time;
  }
  static constexpr DateTime FromUnixSeconds(int64_t seconds) {
    return UnixEpoch() + TimeSpan::FromSeconds(1) * seconds;
  }
  static constexpr DateTime FromUnixMilliseconds(int64_t milliseconds) {
    return UnixEpoch() + TimeSpan::FromMilliseconds(1) * milliseconds;
  }

  /// Reads "2026-01-05", optionally followed by "T" or a blank, "10:00", seconds, a fraction, and "Z" or an offset.
  static std::optional<DateTime> ParseIso(std::string_view text);
  /// Reads "Mon, 05 Jan 2026 10:00:00 GMT".
  static std::optional<DateTime> ParseHttpDate(std::string_view text);
  static int DaysInMonth(int year, int month);

  constexpr int64_t Ticks() const { return _ticks; }
  constexpr int64_t UnixSeconds() const { return UnixUnits(TimeSpan::kTicksPerSecond); }
  constexpr int64_t UnixMilliseconds() const { return UnixUnits(TimeSpan::kTicksPerMillisecond); }

  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  constexpr int Hour() const { return TimeOfDay().Hours(); }
  constexpr int Minute() const { return TimeOfDay().Minutes(); }
  constexpr int Second() const { return TimeOfDay().Seconds(); }
  constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
  /// The first day of year 1 was a Monday.
  constexpr zv::DayOfWeek DayOfWeek() const {
    return static_cast<zv::DayOfWeek>((_ticks / TimeSpan::kTicksPerDay + 1) % 7);
  }
  /// Midnight at the start of this day.
  constexpr DateTime Date() const { return *this - TimeOfDay(); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::kTicksPerDay); }

  [[nodiscard]] constexpr DateTime AddMilliseconds(double n) const { return *this + TimeSpan::FromMilliseconds(n); }
  [[nodiscard]] constexpr DateTime AddSeconds(double n) const { return *this + TimeSpan::FromSeconds(n); }
  [[nodiscard]] constexpr DateTime AddMinutes(double n) const { return *this + TimeSpan::FromMinutes(n); }
  [[nodiscard]] constexpr DateTime AddHours(double n) const { return *this + TimeSpan::FromHours(n); }
  [[nodiscard]] constexpr DateTime AddDays(double n) const { return *this + TimeSpan::FromDays(n); }
  /// Keeps the day of the month, or takes the last day of a shorter month.
  [[nodiscard]] DateTime AddMonths(int n) const;

  /// "2026-01-05T10:00:00Z", with a fraction only when there is one.
  std::string ToIso() const;
  std::string ToHttpDate() const;
  /// Fills in yyyy, MM, MMM, dd, ddd, HH, mm, ss and fff; everything else is copied.
  std::string Format(std::string_view pattern) const;

  constexpr DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan::FromTicks(_ticks) + span).Ticks()); }
  constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  static constexpr int64_t kUnixEpochTicks = 719'162 * TimeSpan::kTicksPerDay;
  static constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

  constexpr int64_t UnixUnits(int64_t unit) const { return _ticks / unit - kUnixEpochTicks / unit; }

  int64_t _ticks = 0;
};

}  // namespace zv

template <>
struct fmt::formatter<zv::DateTime> : fmt::formatter<std::string_view> {
  auto format(zv::DateTime time, auto& context) const {
    return formatter<std::string_view>::format(time.ToIso(), context);
  }
};
