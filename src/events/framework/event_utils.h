#pragma once

#include "engine/values/date_time.h"

namespace zv {

/// The clock of seasons that run from their own start. Durations are in seconds.
class EventUtils {
 public:
  static bool CanStartEvent(DateTime start, int duration, int interval);
  /// The last instant still counts.
  static bool IsOpenEvent(DateTime start, int duration);
  /// The season's own end, but at the latest a day before the schedule takes over.
  static DateTime ResolveLegacyEndTime(DateTime start, int duration, DateTime nextStart);
};

}  // namespace zv
