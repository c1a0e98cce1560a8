/*
 * Converts between tick-based instants and calendar dates, ISO 8601 text and HTTP dates. Both
 * parsers read through a Scanner that remembers a mismatch, so they check once at the end, and
 * they share Assemble with the constructor for range checks. Calendar fields are worked out from
 * the ticks on each call by std::chrono. Output goes through Format.
 */
#include "engine/values/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>

#include "engine/values/text.h"

namespace zv {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
// A tick is 100 ns, so seven digits write the fraction of a second exactly.
constexpr int kFractionDigits = 7;
constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The time of day is dropped first, so the difference is a whole number of days, also for dates
// before 1970.
chrono::year_month_day CalendarDate(DateTime time) {
  return chrono::sys_days(chrono::days((time.Date() - DateTime::UnixEpoch()).Days()));
}

struct Parts {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// The month is checked before DaysInMonth uses it. Hour 24 and second 60 are refused.
std::optional<DateTime> Assemble(const Parts& parts) {
  const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
  if (!within(parts.year, 1, kLastYear) || !within(parts.month, 1, 12) ||
      !within(parts.day, 1, DateTime::DaysInMonth(parts.year, parts.month)) || !within(parts.hour, 0, 23) ||
      !within(parts.minute, 0, 59) || !within(parts.second, 0, 59)) {
    return std::nullopt;
  }
  const chrono::sys_seconds time = chrono::sys_days(chrono::year(parts.year) / parts.month / parts.day) +
                                   chrono::hours(parts.hour) + chrono::minutes(parts.minute) +
                                   chrono::seconds(parts.second);
  return DateTime::FromUnixSeconds(time.time_since_epoch().count());
}

/// Reads a text from left to right. After the first mismatch, `Finished` stays false.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : _rest(Trim(text)) {}

  bool Finished() const { return !_failed && _rest.empty(); }
  bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

  bool Skip(std::string_view literal) {
    if (!_rest.starts_with(literal)) return false;
    _rest.remove_prefix(literal.size());
    return true;
  }

  void Expect(std::string_view literal) { _failed |= !Skip(literal); }

  // Takes exactly the given number of digits; fewer count as a mismatch, while further ones are
  // left for the next step. With no followedBy, the empty literal always matches.
  int Digits(int count, std::string_view followedBy = {}) {
    int number = 0;
    for (; count > 0 && AtDigit(); --count, _rest.remove_prefix(1)) number = number * 10 + (_rest.front() - '0');
    _failed |= count > 0;
    Expect(followedBy);
    return number;
  }

 private:
  std::string_view _rest;
  bool _failed = false;
};

// Each digit is worth a tenth of the one before: ".25" gives 2 * 1,000,000 + 5 * 100,000 =
// 2,500,000 ticks. From the eighth digit on the unit is 0, so further digits are read but add
// nothing. A point without a digit is a mismatch.
TimeSpan ScanFraction(Scanner& scanner) {
  if (!scanner.Skip(".")) return {};
  int64_t unit = TimeSpan::kTicksPerSecond;
  int64_t ticks = 0;
  do {
    unit /= 10;
    ticks += scanner.Digits(1) * unit;
  } while (scanner.AtDigit());
  return TimeSpan::FromTicks(ticks);
}

TimeSpan ScanZoneOffset(Scanner& scanner) {
  // Both "Z" and a missing zone give 0, so a time without a zone is read as UTC.
  const int sign = scanner.Skip("Z") ? 0 : scanner.Skip("+") ? 1 : scanner.Skip("-") ? -1 : 0;
  if (sign == 0) return {};
  const int hours = scanner.Digits(2);
  // The minutes may follow with or without a colon, or be absent: "+02:30", "+0230" and "+02" are
  // all read.
  const int minutes = scanner.Skip(":") || scanner.AtDigit() ? scanner.Digits(2) : 0;
  return (TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes)) * sign;
}

std::string ShortName(DayOfWeek day) { return NameOf(day).substr(0, 3); }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const std::optional<DateTime> time = Assemble({year, month, day, hour, minute, second});
  if (!time) {
    throw std::out_of_range(
        fmt::format("There is no {}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second));
  }
  *this = *time;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  Scanner scanner(text);
  // Members in braces are initialised from left to right, which the scanner relies on to read the
  // year first.
  Parts parts{.year = scanner.Digits(4, "-"), .month = scanner.Digits(2, "-"), .day = scanner.Digits(2)};
  TimeSpan adjustment;
  if (scanner.Skip("T") || scanner.Skip(" ")) {
    parts.hour = scanner.Digits(2, ":");
    parts.minute = scanner.Digits(2);
    if (scanner.Skip(":")) parts.second = scanner.Digits(2);
    adjustment += ScanFraction(scanner);
    // The offset is how far local time is ahead of UTC, so it is subtracted: 10:00+02:00 becomes
    // 08:00 UTC.
    adjustment -= ScanZoneOffset(scanner);
  }
  const std::optional<DateTime> time = Assemble(parts);
  if (!time || !scanner.Finished()) return std::nullopt;
  // The adjustment is added to the finished date, so it can carry into another day, month or year.
  return *time + adjustment;
}

std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text) {
  // The weekday says nothing that the date does not.
  const size_t comma = text.find(',');
  if (comma == text.npos) return std::nullopt;
  Scanner scanner(text.substr(comma + 1));
  Parts parts{.day = scanner.Digits(2, " ")};
  // The search itself consumes the name, as Skip moves on only when it matches. If none does, the
  // month becomes 13 and Assemble refuses it.
  const auto month = std::ranges::find_if(kMonthNames, [&](std::string_view name) { return scanner.Skip(name); });
  parts.month = static_cast<int>(month - kMonthNames.begin()) + 1;
  scanner.Expect(" ");
  parts.year = scanner.Digits(4, " ");
  parts.hour = scanner.Digits(2, ":");
  parts.minute = scanner.Digits(2, ":");
  parts.second = scanner.Digits(2, " GMT");
  return scanner.Finished() ? Assemble(parts) : std::nullopt;
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

int DateTime::Year() const { return int{CalendarDate(*this).year()}; }
int DateTime::Month() const { return static_cast<int>(unsigned{CalendarDate(*this).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{CalendarDate(*this).day()}); }
// The difference from 1 January is 0 on that day, so 1 is added to count from 1.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DateTime DateTime::AddMonths(int n) const {
  // Counts months from year 0, so that division carries the years. For 31 January 2024 plus 1 this
  // is 24,289: year 2024, remainder 1, hence February, where the day is cut to 29.
  const int64_t months = int64_t{Year()} * 12 + (Month() - 1) + n;
  // Fewer than 12 months would be year 0 or earlier, which the constructor refuses.
  if (months < 12) return MinValue();
  if (months / 12 > kLastYear) return MaxValue();
  const auto year = static_cast<int>(months / 12);
  const auto month = static_cast<int>(months % 12) + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToIso() const {
  std::string text = Format("yyyy-MM-ddTHH:mm:ss");
  if (const int64_t fraction = _ticks % TimeSpan::kTicksPerSecond; fraction != 0) {
    text += fmt::format(".{:0{}}", fraction, kFractionDigits);
    // Removes trailing zeros, so half a second is ".5" and not ".5000000". The fraction is not 0,
    // so a digit always remains after the point.
    text.erase(text.find_last_not_of('0') + 1);
  }
  return text + "Z";
}

std::string DateTime::ToHttpDate() const { return Format("ddd, dd MMM yyyy HH:mm:ss") + " GMT"; }

std::string DateTime::Format(std::string_view pattern) const {
  const auto padded = [](int number, int width) { return fmt::format("{:0{}}", number, width); };
  // The order matters, as the fields are replaced one after another: MMM has to come before MM,
  // and ddd before dd, or the shorter one would consume part of the longer.
  const std::pair<std::string_view, std::string> fields[] = {
      {"yyyy", padded(Year(), 4)},      {"MMM", std::string(kMonthNames[Month() - 1])},
      {"MM", padded(Month(), 2)},       {"ddd", ShortName(DayOfWeek())},
      {"dd", padded(Day(), 2)},         {"HH", padded(Hour(), 2)},
      {"mm", padded(Minute(), 2)},      {"ss", padded(Second(), 2)},
      {"fff", padded(Millisecond(), 3)}};
  std::string text(pattern);
  for (const auto& [placeholder, value] : fields) text = ReplaceAll(text, placeholder, value);
  return text;
}

}  // namespace zv
