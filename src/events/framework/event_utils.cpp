/*
 * Measures seasons by the time that has passed since their start.
 */
#include "events/framework/event_utils.h"

#include <algorithm>

#include "core/time/time_service.h"

namespace zv {

bool EventUtils::CanStartEvent(DateTime start, int duration, int interval) {
  // With a duration of 100 and an interval of 50, a start 150 seconds ago qualifies and one 149
  // seconds ago does not.
  return TimeService::CurrentTime() - start >= TimeSpan::FromSeconds(duration) + TimeSpan::FromSeconds(interval);
}

bool EventUtils::IsOpenEvent(DateTime start, int duration) {
  return TimeService::CurrentTime() - start <= TimeSpan::FromSeconds(duration);
}

DateTime EventUtils::ResolveLegacyEndTime(DateTime start, int duration, DateTime nextStart) {
  // A three-day season begun on the 1st, with the next start on the 3rd, ends on the 2nd.
  return std::min(start.AddSeconds(duration), nextStart.AddDays(-1));
}

}  // namespace zv
