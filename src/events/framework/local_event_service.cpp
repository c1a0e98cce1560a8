/*
 * Works out a season's state from its stored start and the configured seconds.
 */
#include "events/framework/local_event_service.h"

#include "core/time/time_service.h"
#include "events/framework/event_data_repository.h"
#include "events/framework/event_utils.h"

namespace zv {

bool LocalEventService::IsActiveEvent() const {
  return EventUtils::IsOpenEvent(EventData().TimeStartEvent(), EventConfig().EventDuration());
}

// Computed on each call, so a changed duration also moves the end of a season under way.
DateTime LocalEventService::EventEndTime() const {
  return EventData().TimeStartEvent().AddSeconds(EventConfig().EventDuration());
}

bool LocalEventService::CanStartNewSeason() const {
  return EventUtils::CanStartEvent(EventData().TimeStartEvent(), EventConfig().EventDuration(),
                                   EventConfig().Interval());
}

// A late player loses nothing, as the full duration counts from the moment of opening.
DateTime LocalEventService::SeasonStartTime() const { return TimeService::CurrentTime(); }

}  // namespace zv
