/*
 * Keeps an event's name and parameters by value, then hands the platform call to `FirebaseTracker`
 * as a closure.
 */
#include "analytics/analytics_event.h"

#include "analytics/firebase_tracker.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/platform.h"

namespace zv {

AnalyticsEvent::AnalyticsEvent(std::string_view name, std::initializer_list<EventParam> params) : _name(name) {
  Add(params);
}

void AnalyticsEvent::Add(std::initializer_list<EventParam> params) {
  for (const EventParam& param : params) _params.Set(param.name, param.value);
}

void AnalyticsEvent::Log(bool forcePush) const {
  // The closure copies the whole event, because a queued call may run after this object is gone.
  FirebaseTracker::LogEvent([event = *this] { Platform::Get().Analytics().LogEvent(event._name, event._params); },
                            forcePush);
}

}  // namespace zv
