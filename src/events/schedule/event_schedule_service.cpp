/*
 * Holds the live-ops schedule in memory, grouped by event type, together with the state of the
 * last load. LoadAllAsync reads the document and passes it through TakeDocument to SetRows, while
 * a problem on the way ends in SetFailedState. Each of these two setters replaces both the rows
 * and the state, so the two stay in step.
 */
#include "events/schedule/event_schedule_service.h"

#include <map>

#include "core/log/log_helper.h"
#include "engine/base/process_state.h"
#include "engine/serial/serializer.h"
#include "events/schedule/event_schedule_tag.h"
#include "playerdata/cloud/firebase_service.h"

namespace zv {
namespace {

const Owned<std::map<LiveOpsEventType, EventScheduleRows>> s_schedules;
const Owned<EventScheduleState> s_state{EventScheduleState::missing};

void TakeDocument(const std::optional<Value>& document) {
  if (!document) {
    EventScheduleService::SetFailedState(EventScheduleState::missing);
    return LogHelper::Log("[EventSchedule] No schedule document");
  }
  const auto collection = FromCloudDocument<EventScheduleCollection>(*document);
  // A list that is absent counts as missing, but one that is present and empty goes on to SetRows
  // and counts as loaded.
  if (collection.Events.IsNull()) {
    EventScheduleService::SetFailedState(EventScheduleState::missing);
    return LogHelper::Log("[EventSchedule] Schedule document has no events");
  }
  EventScheduleService::SetRows({collection.Events.begin(), collection.Events.end()});
}

}  // namespace

Task<> EventScheduleService::LoadAllAsync() {
  try {
    const auto reading = FirebaseService::GetDocument(EventScheduleTag::SERVER_ADMIN_COLLECTION,
                                                      EventScheduleTag::GetEventDocumentPath())
                             .Get();
    // The catch below also covers errors thrown while the document is converted, so a malformed
    // one ends as failed too.
    if (co_await WaitUntilOrTimeout([reading] { return reading.IsDone(); }, TIME_OUT, TimeMode::Real)) {
      TakeDocument(reading.Result());
    } else {
      SetFailedState(EventScheduleState::failed);
      LogHelper::LogWarning("[EventSchedule] Timeout loading schedules");
    }
  } catch (const std::exception& error) {
    SetFailedState(EventScheduleState::failed);
    LogHelper::LogErrorFormat("[EventSchedule] Failed loading schedules: {0}", error.what());
  }
}

void EventScheduleService::SetRows(const EventScheduleRows& rows) {
  s_schedules->clear();
  for (const EventScheduleData& row : rows) {
    // Comes before the type check, so a disabled row of an unknown type is dropped without a
    // warning.
    if (!row.Enable) continue;
    // A number is taken only where it is a value's, so a row from a newer schedule is dropped as unknown.
    if (const auto type = ParseEnum<LiveOpsEventType>(row.EventType); type && IsDefined(*type)) {
      (*s_schedules)[*type].push_back(row);
    } else {
      LogHelper::LogWarning("[EventSchedule] Unknown event type: " + row.EventType);
    }
  }
  s_state = EventScheduleState::loaded;
  LogHelper::LogFormat("[EventSchedule] Loaded schedules: {0}", s_schedules->size());
}

void EventScheduleService::SetFailedState(EventScheduleState state) {
  s_state = state;
  s_schedules->clear();
}

// The pointer leads into the stored map, so the next SetRows or SetFailedState makes it invalid.
const EventScheduleRows* EventScheduleService::TryGet(LiveOpsEventType type) {
  const auto found = s_schedules->find(type);
  return found == s_schedules->end() ? nullptr : &found->second;
}

// A failed load answers for every type. Otherwise the rows decide: a type without any is missing
// even when the document was loaded.
EventScheduleState EventScheduleService::GetState(LiveOpsEventType type) {
  if (s_state == EventScheduleState::failed) return s_state;
  return TryGet(type) ? EventScheduleState::loaded : EventScheduleState::missing;
}

}  // namespace zv
