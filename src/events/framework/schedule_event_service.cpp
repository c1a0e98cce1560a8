/*
 * Runs an event on one of three clocks, tried in a fixed order: its own while the save is not
 * migrated, then the stored end of a legacy season, then the schedule's window. `MigrateToLiveOps`
 * runs after loading and decides which of them applies.
 */
#include "events/framework/schedule_event_service.h"

#include "core/log/log_helper.h"
#include "core/time/time_service.h"
#include "events/framework/event_data_repository.h"
#include "events/framework/event_utils.h"

namespace zv {

bool ScheduleEventService::IsActiveEvent() const {
  if (IsNotMigrated()) return IsOpenByOwnClock();
  return IsInLegacyEvent() || TryGetWindow();
}

DateTime ScheduleEventService::EventEndTime() const {
  if (IsNotMigrated()) return EventData().TimeStartEvent().AddSeconds(EventConfig().EventDuration());
  if (IsInLegacyEvent()) return EventData().LegacyEventEndTime();
  const auto window = TryGetWindow();
  // With no window open the end is the present moment, which leaves no time remaining.
  return window ? window->end : TimeService::CurrentTime();
}

bool ScheduleEventService::CanStartNewSeason() const {
  if (IsNotMigrated() || IsInLegacyEvent()) return false;
  const auto window = TryGetWindow();
  // A season's start is stored as its window's start, so the same window compares equal and cannot
  // open twice.
  return window && EventData().TimeStartEvent() < window->start;
}

DateTime ScheduleEventService::SeasonStartTime() const {
  const auto window = TryGetWindow();
  return window ? window->start : TimeService::CurrentTime();
}

bool ScheduleEventService::IsInLegacyEvent() const {
  // `DateTime::MinValue` stands for no legacy season, and this is then false.
  return TimeService::CurrentTime() < EventData().LegacyEventEndTime();
}

bool ScheduleEventService::IsNotMigrated() const { return !EventData().IsMigratedLiveOps(); }

bool ScheduleEventService::IsOpenByOwnClock() const {
  return EventUtils::IsOpenEvent(EventData().TimeStartEvent(), EventConfig().EventDuration());
}

void ScheduleEventService::MigrateToLiveOps() {
  if (!IsNotMigrated()) return;

  if (!IsOpenByOwnClock()) {
    // Forgetting the old start lets a window that is already open begin a season at once.
    EventData().SetLiveOpsMigrated(DateTime::MinValue());
    LogHelper::LogFormat("[{0}] Migrated to live ops, no legacy event", EventType());
  } else if (const auto nextStart = EventScheduleWindow::TryGetNextStart(EventType())) {
    // The result may already be past: with the next start 12 hours away, the legacy season ended
    // 12 hours ago.
    const DateTime legacyEnd =
        EventUtils::ResolveLegacyEndTime(EventData().TimeStartEvent(), EventConfig().EventDuration(), *nextStart);
    EventData().SetLiveOpsMigrated(legacyEnd);
    LogHelper::LogFormat("[{0}] Migrated to live ops, legacy end time: {1}", EventType(), legacyEnd);
  } else {
    // The flag stays unset, so the event keeps to its own clock, opens no new season and tries
    // again after the next load.
    LogHelper::LogFormat("[{0}] Migrate to live ops deferred: no schedule", EventType());
  }
}

}  // namespace zv
