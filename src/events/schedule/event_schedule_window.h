#pragma once

#include "events/schedule/event_schedule_utils.h"
#include "events/schedule/live_ops_event_type.h"

namespace zv {

/// What the schedule says of one kind of event, now.
class EventScheduleWindow {
 public:
  static std::optional<EventWindow> TryGetWindow(LiveOpsEventType type);
  static std::optional<DateTime> TryGetNextStart(LiveOpsEventType type);
  /// Null when the type has no rows.
  static const EventScheduleRows* TryGetSchedules(LiveOpsEventType type);
};

}  // namespace zv
