/*
 * Builds countdown texts by choosing a form from the size of the span: minutes and seconds under
 * an hour, hours above that, and days when the caller allows them. The public methods differ in
 * separators and in when they leave the short form, and share the helpers below.
 */
#include "core/time/time_extension.h"

#include <cstdlib>

namespace zv {
namespace {

constexpr int kHoursOfDay = 24;

// Folds the days into the hours: 2 days and 3 hours give 2 * 24 + 3 = 51.
int WholeHours(TimeSpan span) { return span.Days() * kHoursOfDay + span.Hours(); }
// Zero and negative parts pass too, so a countdown that has run out takes the minutes form.
bool IsUnderAnHour(TimeSpan span) { return span.Days() <= 0 && span.Hours() <= 0; }
std::string DaysAndHours(TimeSpan span) { return fmt::format("{0}d{1}h", span.Days(), span.Hours()); }

std::string MinutesAndSeconds(TimeSpan span) {
  // Without abs, a part of -5 would print its own minus sign; with it, the text reads 05.
  return fmt::format("{:02}:{:02}", std::abs(span.Minutes()), std::abs(span.Seconds()));
}

std::string TwoLargeUnits(TimeSpan span, bool showDays) {
  if (span.Days() > 0 && showDays) return DaysAndHours(span);
  return fmt::format("{0}h{1}m", span.Days() > 0 ? WholeHours(span) : span.Hours(), span.Minutes());
}

}  // namespace

std::string TimeExtension::ToStringForDisplay(TimeSpan span, bool showDays) {
  if (IsUnderAnHour(span)) return MinutesAndSeconds(span);
  if (span.Days() > 0 && showDays) return DaysAndHours(span);
  return fmt::format("{:02}:{}", WholeHours(span), MinutesAndSeconds(span));
}

std::string TimeExtension::ToStringForDisplayShort(TimeSpan span, bool showDays, bool showHours) {
  return IsUnderAnHour(span) && !showHours ? MinutesAndSeconds(span) : TwoLargeUnits(span, showDays);
}

std::string TimeExtension::ToStringForDisplayText(TimeSpan span, bool showDays, bool showHours) {
  // With showHours, 5 minutes give 0h5m, but 30 seconds still give 0m30s, since 0h0m would hide
  // the last minute.
  if (IsUnderAnHour(span) && (!showHours || span.Minutes() <= 0)) {
    return fmt::format("{0}m{1}s", span.Minutes(), span.Seconds());
  }
  return TwoLargeUnits(span, showDays);
}

std::string TimeExtension::ToStringCurrency(int seconds) {
  const TimeSpan span = TimeSpan::FromSeconds(seconds);
  // Only the larger units are kept: 45 gives 00:45, 330 gives 5m, 3600 gives 1h and 3720 gives 1h
  // 2m.
  if (span.Hours() <= 0) return span.Minutes() <= 0 ? MinutesAndSeconds(span) : fmt::format("{0}m", span.Minutes());
  if (span.Minutes() <= 0) return fmt::format("{0}h", span.Hours());
  return fmt::format("{0}h {1}m", span.Hours(), span.Minutes());
}

}  // namespace zv
