#pragma once

#include <cstdint>
#include <string>

#include "engine/values/date_time.h"

namespace zv {

/// Unix time, and the texts of countdown labels. From one day up, `showDays` chooses "2d3h" over a count of hours.
class TimeExtension {
 public:
  static std::int64_t TimeInSeconds(DateTime time, std::int64_t delta = 0) { return time.UnixSeconds() + delta; }
  static std::int64_t TimeInMilliseconds(DateTime time, std::int64_t delta = 0) {
    return time.UnixMilliseconds() + delta;
  }

  /// "59:05", "01:02:03", "51:04:05".
  static std::string ToStringForDisplay(TimeSpan span, bool showDays);
  /// "45:10", "1h2m"; with `showHours`, "0h45m".
  static std::string ToStringForDisplayShort(TimeSpan span, bool showDays, bool showHours);
  /// "5m30s", "1h2m"; with `showHours`, "0h5m" down to the last minute.
  static std::string ToStringForDisplayText(TimeSpan span, bool showDays, bool showHours);
  /// "00:30", "5m", "1h 2m", "1h", for less than a day.
  static std::string ToStringCurrency(int seconds);
};

}  // namespace zv
