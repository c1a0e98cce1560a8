#pragma once

#include "engine/task/task.h"
#include "events/schedule/event_schedule_data.h"
#include "events/schedule/live_ops_event_type.h"

namespace zv {

ZV_ENUM(EventScheduleState, missing, loaded, failed);

/// The live-ops schedule, read once at start-up. Without one, every scheduled event stays closed.
class EventScheduleService {
 public:
  /// Real seconds.
  static constexpr float TIME_OUT = 5;

  /// A failure is logged and marks the schedule as failed; it is not thrown.
  static Task<> LoadAllAsync();
  /// Replaces the schedule by the enabled rows of known types.
  static void SetRows(const EventScheduleRows& rows);
  /// Also empties the schedule.
  static void SetFailedState(EventScheduleState state);

  /// In the document's order; null when the type has none.
  static const EventScheduleRows* TryGet(LiveOpsEventType type);
  static EventScheduleState GetState(LiveOpsEventType type);
};

}  // namespace zv
