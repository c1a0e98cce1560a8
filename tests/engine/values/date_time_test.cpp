/*
 * Checks dates and time spans against known values, at the ends of their range and through their
 * text forms. Arithmetic that leaves the range stops at its end, impossible calendar dates throw,
 * and unreadable text gives nullopt.
 */
#include "engine/values/date_time.h"

#include <limits>

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(DateTime, KnowsTheCalendar) {
  const DateTime leapDay(2024, 2, 29, 23, 59, 58);
  EXPECT_EQ(leapDay.UnixSeconds(), 1'709'251'198);
  EXPECT_EQ(leapDay.DayOfWeek(), DayOfWeek::Thursday);
  EXPECT_EQ(leapDay.DayOfYear(), 60);
  EXPECT_EQ(leapDay.Date(), DateTime(2024, 2, 29));
  EXPECT_EQ(leapDay.AddSeconds(2), DateTime(2024, 3, 1));
  // 2025 has no 29 February, so the day drops to the last of the month and the time stays.
  EXPECT_EQ(leapDay.AddMonths(12), DateTime(2025, 2, 28, 23, 59, 58));
  EXPECT_EQ(leapDay.Format("dd/MM/yyyy HH:mm"), "29/02/2024 23:59");
  // Rounds down and not towards zero, so a millisecond before the epoch is second -1.
  EXPECT_EQ(DateTime::UnixEpoch().AddMilliseconds(-1).UnixSeconds(), -1);
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, StopsAtTheEndsOfItsRange) {
  EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00Z");
  EXPECT_EQ(DateTime().AddDays(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime(2026, 1, 5).AddSeconds(1e300).ToIso(), "9999-12-31T23:59:59.9999999Z");
  // This many seconds would overflow once turned into ticks, so the limit must apply before the
  // multiplication.
  EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<int64_t>::min()), DateTime::MinValue());
  EXPECT_EQ((DateTime(2026, 1, 5) - DateTime()).Days(), 739'620);
}

TEST(DateTime, ReadsIsoText) {
  const DateTime ten(2026, 1, 5, 10);
  // An offset is subtracted to reach UTC: 17:00 less 7 hours and 06:30 plus 3:30 are both 10:00.
  for (const char* text :
       {"2026-01-05T10:00:00Z", "2026-01-05 10:00", "2026-01-05T17:00:00+07:00", "2026-01-05T06:30:00.000-0330"}) {
    EXPECT_EQ(DateTime::ParseIso(text), ten) << text;
  }
  // A tick is 100 ns, and digits beyond that are cut off; rounding up would give .2500001.
  EXPECT_EQ(DateTime::ParseIso("2026-01-05T10:00:00.250000099Z")->ToIso(), "2026-01-05T10:00:00.25Z");
  for (const char* text :
       {"", "2026-1-5", "2026-13-01", "0000-01-01", "2026-01-05T24:00", "2026-01-05T10:00:00.", "2026-01-05x"}) {
    EXPECT_EQ(DateTime::ParseIso(text), std::nullopt) << text;
  }
}

TEST(DateTime, ReadsAndWritesHttpDates) {
  const DateTime time(1994, 11, 6, 8, 49, 37);
  EXPECT_EQ(time.ToHttpDate(), "Sun, 06 Nov 1994 08:49:37 GMT");
  EXPECT_EQ(DateTime::ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), time);
  // A wrong month name or a missing GMT rejects the whole text.
  for (const char* text : {"", "soon", "Sun, 06 Now 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37"}) {
    EXPECT_EQ(DateTime::ParseHttpDate(text), std::nullopt) << text;
  }
}

TEST(TimeSpan, SplitsIntoPartsThatShareItsSign) {
  const TimeSpan span = -TimeSpan::FromSeconds(2 * 86400 + 3 * 3600 + 4 * 60 + 5.25);
  // The parts carry the minus sign one by one, so together they add up to the span again.
  EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds(), span.Milliseconds()),
            std::tuple(-2, -3, -4, -5, -250));
  // At 10,000,000 ticks a second, a span of some 2,000 years must still come out exact.
  EXPECT_EQ(TimeSpan::FromSeconds(63'900'000'001).Ticks(), 639'000'000'010'000'000);
}

}  // namespace
}  // namespace zv
