/*
 * Works out from schedule rows which event window is open at a given moment and when the next one
 * starts. A row is either fixed, with both ends parsed from text, or weekly, with its latest start
 * and its length computed from days and hours. TryParseUtc tries the ISO and HTTP forms first,
 * then splits the text into tokens for InvariantDateReader. Text that cannot be read gives no
 * value rather than an error, so such a fixed row has no window.
 */
#include "events/schedule/event_schedule_utils.h"

#include <array>
#include <cctype>
#include <stdexcept>
#include <vector>

#include "engine/values/text.h"

namespace zv {
namespace {

constexpr TimeSpan kWeek = TimeSpan::FromDays(EventScheduleUtils::DAYS_OF_WEEK);

TimeSpan DaysUntil(std::int64_t fromDay, std::int64_t toDay) {
  constexpr int kDays = EventScheduleUtils::DAYS_OF_WEEK;
  // In C++ the remainder of a negative number is negative or zero, hence the second step. From
  // Friday (5) to Monday (1) it is -4, then 3 days. The same day gives 0, so the result runs from
  // 0 to 6 days.
  return TimeSpan::FromDays(1) * (((toDay - fromDay) % kDays + kDays) % kDays);
}

/// The pieces of a date-time text: runs of digits, runs of letters and single signs. Blanks and commas only part them.
struct DateToken {
  enum Kind { Number, Word, Sign } kind;
  // A view into the caller's text, which must outlive the tokens. Its length matters beside the
  // value: it tells "26" from "0026", and "07" from "0700".
  std::string_view text;
  int value = 0;
};

// "1/5/2026 10:00 PM" becomes 1, /, 5, /, 2026, 10, :, 00 and PM. Digits and letters part without
// a blank, so "5T9" is three tokens.
std::optional<std::vector<DateToken>> Tokenize(std::string_view text) {
  constexpr std::size_t kMaxDigits = 7;
  const auto isDigit = [text](std::size_t i) {
    // The cast is needed because std::isdigit is undefined for negative values, which a char
    // outside ASCII can have. The bound check lets the loops below run up to the end of the text.
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
  };
  const auto isLetter = [text](std::size_t i) {
    return i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]));
  };
  std::vector<DateToken> tokens;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = at + 1;
    if (isDigit(at)) {
      while (isDigit(end)) ++end;
      // Seven digits fit an int and are as many as a fraction of a second can have in ticks. A
      // longer run rejects the whole text.
      if (end - at > kMaxDigits) return std::nullopt;
      tokens.push_back({DateToken::Number, text.substr(at, end - at), *ParseInt(text.substr(at, end - at))});
    } else if (isLetter(at)) {
      while (isLetter(end)) ++end;
      tokens.push_back({DateToken::Word, text.substr(at, end - at)});
    } else if (text[at] != ' ' && text[at] != ',') {
      tokens.push_back({DateToken::Sign, text.substr(at, 1)});
    }
    at = end;
  }
  return tokens;
}

/// Reads the forms that operators type besides ISO and HTTP dates, as the invariant culture writes and reads them:
/// "01/05/2026 10:00:00", "1/5/2026 10:00 PM", "2026/01/05", "January 5, 2026", "Monday, 05 January 2026 22:00",
/// each with an optional "Z", "GMT", "UTC" or offset.
class InvariantDateReader {
 public:
  explicit InvariantDateReader(std::vector<DateToken> tokens) : _tokens(std::move(tokens)) {}

  // Walks the tokens once from left to right: day name, date, time, zone. A missing time means
  // midnight and a missing zone means UTC. "1/5/2026 10:00 PM +07:00" reads as 22:00 on January 5,
  // and taking off the 7 hours gives 15:00 UTC.
  std::optional<DateTime> Read() {
    SkipDayName();
    if (!ReadDate()) return std::nullopt;
    SkipWord("T");
    TimeSpan time;
    TimeSpan offset;
    if (AtNumber()) {
      const auto clock = ReadTime();
      if (!clock) return std::nullopt;
      time = *clock;
    }
    if (!Finished()) {
      const auto zone = ReadZone();
      if (!zone) return std::nullopt;
      offset = *zone;
    }
    // Anything after the zone makes the text unreadable instead of being ignored.
    if (!Finished()) return std::nullopt;
    try {
      // Set stores the numbers unchecked, so a date out of range shows up only here, as an
      // exception that is turned into no value.
      return DateTime(_year, _month, _day) + time - offset;
    } catch (const std::out_of_range&) {
      return std::nullopt;
    }
  }

 private:
  static constexpr std::array<std::string_view, 12> kMonths{"january",   "february", "march",    "april",
                                                            "may",       "june",     "july",     "august",
                                                            "september", "october",  "november", "december"};
  static constexpr std::array<std::string_view, 7> kDays{"sunday",   "monday", "tuesday", "wednesday",
                                                         "thursday", "friday", "saturday"};
  static constexpr std::string_view::size_type kShortName = 3;
  static constexpr int kLastTwoDigitYearOfThisCentury = 49;

  // Null past the last token, so the checks built on it fail quietly when a text ends early.
  const DateToken* Peek(std::size_t ahead = 0) const {
    return _at + ahead < _tokens.size() ? &_tokens[_at + ahead] : nullptr;
  }
  bool Finished() const { return _at == _tokens.size(); }
  bool AtNumber() const { return Peek() && Peek()->kind == DateToken::Number; }
  bool AtSign(std::string_view sign, std::size_t ahead = 0) const {
    return Peek(ahead) && Peek(ahead)->kind == DateToken::Sign && Peek(ahead)->text == sign;
  }
  bool SkipWord(std::string_view word) {
    if (!Peek() || Peek()->kind != DateToken::Word || !EqualsIgnoreCase(Peek()->text, word)) return false;
    ++_at;
    return true;
  }
  std::optional<int> Number() {
    if (!AtNumber()) return std::nullopt;
    return _tokens[_at++].value;
  }

  /// The whole name or its first three letters.
  template <std::size_t N>
  static std::optional<int> NameIndex(const std::array<std::string_view, N>& names, std::string_view word) {
    for (std::size_t i = 0; i < N; ++i) {
      if (EqualsIgnoreCase(word, names[i]) ||
          (word.size() == kShortName && EqualsIgnoreCase(word, names[i].substr(0, kShortName))))
        return static_cast<int>(i);
    }
    return std::nullopt;
  }
  // Moves on only when the word is a month. ReadDate can therefore try it and still go on to
  // another form.
  std::optional<int> Month() {
    if (!Peek() || Peek()->kind != DateToken::Word) return std::nullopt;
    const auto index = NameIndex(kMonths, Peek()->text);
    if (index) ++_at;
    return index ? std::optional(*index + 1) : std::nullopt;
  }
  // The name is not compared with the date, so a wrong weekday does no harm to the reading.
  void SkipDayName() {
    if (Peek() && Peek()->kind == DateToken::Word && NameIndex(kDays, Peek()->text)) ++_at;
  }
  // Two digits or fewer are a short year: "49" is 2049 and "50" is 1950. The digits are counted,
  // not the value, so "0026" stays the year 26.
  static int FullYear(const DateToken& token) {
    constexpr int kCentury = 100;
    if (token.text.size() > 2) return token.value;
    return token.value + (token.value <= kLastTwoDigitYearOfThisCentury ? 2000 : 2000 - kCentury);
  }

  bool ReadDate() {
    if (const auto month = Month()) {  // January 5, 2026
      const auto day = Number();
      if (!day || !AtNumber()) return false;
      return Set(FullYear(_tokens[_at++]), *month, *day);
    }
    if (!AtNumber()) return false;
    const DateToken first = _tokens[_at++];
    if (const auto month = Month()) {  // 5 January 2026
      if (!AtNumber()) return false;
      return Set(FullYear(_tokens[_at++]), *month, first.value);
    }
    for (const std::string_view separator : {"/", "-"}) {
      // Both separators must be the same, so "1/5-2026" is refused. All four tokens are checked
      // before the position moves past them.
      if (!AtSign(separator) || !Peek(1) || Peek(1)->kind != DateToken::Number || !AtSign(separator, 2) || !Peek(3) ||
          Peek(3)->kind != DateToken::Number)
        continue;
      const DateToken second = _tokens[_at + 1];
      const DateToken third = _tokens[_at + 3];
      _at += 4;
      constexpr std::size_t kYearDigits = 4;
      // A year written first is followed by the month; otherwise the month leads.
      if (first.text.size() == kYearDigits) return Set(first.value, second.value, third.value);
      // "05/01/2026" is May 1, not January 5.
      return Set(FullYear(third), first.value, second.value);
    }
    return false;
  }
  bool Set(int year, int month, int day) {
    _year = year;
    _month = month;
    _day = day;
    return true;
  }

  // Needs hours and minutes; seconds, their fraction and AM or PM may follow.
  std::optional<TimeSpan> ReadTime() {
    constexpr int kHalfDay = 12;
    auto hours = Number();
    if (!hours || !AtSign(":")) return std::nullopt;
    ++_at;
    const auto minutes = Number();
    if (!minutes) return std::nullopt;
    int seconds = 0;
    TimeSpan fraction;
    if (AtSign(":")) {
      ++_at;
      const auto whole = Number();
      if (!whole) return std::nullopt;
      seconds = *whole;
      if (AtSign(".")) {
        ++_at;
        if (!AtNumber()) return std::nullopt;
        const DateToken digits = _tokens[_at++];
        std::int64_t ticks = digits.value;
        // Pads the digits to seven, which makes them ticks: ".25" becomes 2,500,000, a quarter of
        // a second.
        for (std::size_t width = digits.text.size(); width < 7; ++width) ticks *= 10;
        fraction = TimeSpan::FromTicks(ticks);
      }
    }
    const bool isAm = SkipWord("AM");
    const bool isPm = !isAm && SkipWord("PM");
    if (isAm || isPm) {
      // With AM or PM the hour has to be 1 to 12. The remainder then turns 12 AM into 0, while 12
      // PM stays 12 and 10 PM becomes 22.
      if (*hours < 1 || *hours > kHalfDay) return std::nullopt;
      *hours = *hours % kHalfDay + (isPm ? kHalfDay : 0);
    }
    constexpr int kHoursPerDay = 24;
    constexpr int kMinutesPerHour = 60;
    if (*hours >= kHoursPerDay || *minutes >= kMinutesPerHour || seconds >= kMinutesPerHour) return std::nullopt;
    return TimeSpan::FromHours(*hours) + TimeSpan::FromMinutes(*minutes) + TimeSpan::FromSeconds(seconds) + fraction;
  }

  // Returns how far the zone is ahead of UTC, which Read subtracts: "-05:30" gives minus 5 hours
  // 30 minutes.
  std::optional<TimeSpan> ReadZone() {
    if (SkipWord("Z") || SkipWord("GMT") || SkipWord("UTC")) return TimeSpan::Zero();
    const bool isAhead = AtSign("+");
    if (!isAhead && !AtSign("-")) return std::nullopt;
    ++_at;
    if (!AtNumber()) return std::nullopt;
    const DateToken first = _tokens[_at++];
    constexpr int kHundred = 100;
    int hours = first.value;
    int minutes = 0;
    // Only four digits are split, so "+0530" is 5 and 30. "+7" and "+07" are plain hours, and
    // "+730" is refused as 730 hours.
    if (first.text.size() == 4) {  // +0700
      hours = first.value / kHundred;
      minutes = first.value % kHundred;
    } else if (AtSign(":")) {
      ++_at;
      const auto more = Number();
      if (!more) return std::nullopt;
      minutes = *more;
    }
    constexpr int kMaxOffsetHours = 14;
    constexpr int kMinutesPerHour = 60;
    if (hours > kMaxOffsetHours || minutes >= kMinutesPerHour) return std::nullopt;
    const TimeSpan offset = TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes);
    return isAhead ? offset : -offset;
  }

  std::vector<DateToken> _tokens;
  std::size_t _at = 0;
  int _year = 0;
  int _month = 0;
  int _day = 0;
};

}  // namespace

std::optional<EventWindow> EventScheduleUtils::TryGetActiveWindow(const EventScheduleRows& rows, DateTime nowUtc) {
  std::optional<EventWindow> latest;
  for (const EventScheduleData& row : rows) {
    const auto window = TryGetActiveWindow(row, nowUtc);
    // Where windows overlap, the one that started last wins; of two with the same start, the
    // earlier row is kept.
    if (window && (!latest || window->start > latest->start)) latest = window;
  }
  return latest;
}

std::optional<EventWindow> EventScheduleUtils::TryGetActiveWindow(const EventScheduleData& row, DateTime nowUtc) {
  std::optional<EventWindow> window;
  if (IsFixedDate(row)) {
    window = TryGetFixedWindow(row);
  } else {
    // Looking at the last start alone is enough while the hours lie within a day, because a weekly
    // window then lasts a week at most.
    const DateTime start = GetLastStart(row, nowUtc);
    window = {start, start + GetDuration(row)};
  }
  // The start belongs to the window and the end does not, so of two windows that meet, only the
  // later one is open at that moment.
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
  // A weekly row always has a next start, even while its window is open. A fixed row has one only
  // until it begins.
  if (!IsFixedDate(row)) return GetLastStart(row, nowUtc) + kWeek;
  const auto window = TryGetFixedWindow(row);
  return window && window->start > nowUtc ? std::optional(window->start) : std::nullopt;
}

std::optional<EventWindow> EventScheduleUtils::TryGetFixedWindow(const EventScheduleData& row) {
  const auto start = TryParseUtc(row.StartTimeUtc);
  const auto end = TryParseUtc(row.EndTimeUtc);
  // A window that is empty or runs backwards counts as none, just like one with an unreadable end.
  if (!start || !end || *end <= *start) return std::nullopt;
  return EventWindow{*start, *end};
}

TimeSpan EventScheduleUtils::GetDuration(const EventScheduleData& row) {
  // Friday 18:00 to Monday 6:00 is 3 days plus 6 minus 18 hours, so 60 hours. On one day, 10:00 to
  // 8:00 gives -2 hours and becomes 166, and equal times give a full week.
  const TimeSpan length = DaysUntil(row.StartDayOfWeek, row.EndDayOfWeek) + TimeSpan::FromHours(row.EndHourUtc) -
                          TimeSpan::FromHours(row.StartHourUtc);
  return length > TimeSpan::Zero() ? length : length + kWeek;
}

DateTime EventScheduleUtils::GetLastStart(const EventScheduleData& row, DateTime nowUtc) {
  // Goes back to the latest such weekday, today included. If today is the start day but the hour
  // is still to come, the candidate lies ahead and the start of a week ago is the last one.
  const DateTime startDay = nowUtc.Date() - DaysUntil(row.StartDayOfWeek, static_cast<int>(nowUtc.DayOfWeek()));
  const DateTime candidate = startDay.AddHours(row.StartHourUtc);
  return candidate > nowUtc ? candidate - kWeek : candidate;
}

std::optional<DateTime> EventScheduleUtils::TryParseUtc(std::string_view text) {
  const std::string_view trimmed = Trim(text);
  if (auto iso = DateTime::ParseIso(trimmed)) return iso;
  if (auto http = DateTime::ParseHttpDate(trimmed)) return http;
  auto tokens = Tokenize(trimmed);
  // Blank text yields no tokens and ends here.
  if (!tokens || tokens->empty()) return std::nullopt;
  return InvariantDateReader(std::move(*tokens)).Read();
}

}  // namespace zv
