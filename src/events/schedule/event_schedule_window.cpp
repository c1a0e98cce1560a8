/*
 * Answers for one event type by fetching its rows from the schedule service and handing them, with
 * the current time, to the shared window arithmetic. A type without rows gives an empty result
 * rather than an error.
 */
#include "events/schedule/event_schedule_window.h"

#include "core/time/time_service.h"
#include "events/schedule/event_schedule_service.h"

namespace zv {

std::optional<EventWindow> EventScheduleWindow::TryGetWindow(LiveOpsEventType type) {
  const EventScheduleRows* rows = TryGetSchedules(type);
  return rows ? EventScheduleUtils::TryGetActiveWindow(*rows, TimeService::CurrentTime()) : std::nullopt;
}

std::optional<DateTime> EventScheduleWindow::TryGetNextStart(LiveOpsEventType type) {
  const EventScheduleRows* rows = TryGetSchedules(type);
  return rows ? EventScheduleUtils::TryGetNextStart(*rows, TimeService::CurrentTime()) : std::nullopt;
}

const EventScheduleRows* EventScheduleWindow::TryGetSchedules(LiveOpsEventType type) {
  return EventScheduleService::TryGet(type);
}

}  // namespace zv
