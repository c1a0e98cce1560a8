#pragma once

#include <string>
#include <vector>

#include "engine/serial/field.h"
#include "engine/values/nullable_list.h"

namespace zv {

/// One row of the schedule: a weekly window, or a fixed one when `StartTimeUtc` is set.
struct EventScheduleData {
  /// The name or number of a `LiveOpsEventType`.
  std::string EventType;
  bool Enable = false;
  /// Days count from 0, Sunday; hours are added to that day's midnight.
  int StartDayOfWeek = 0;
  int StartHourUtc = 0;
  int EndDayOfWeek = 0;
  int EndHourUtc = 0;
  std::string StartTimeUtc;
  std::string EndTimeUtc;

  static constexpr auto Fields =
      std::tuple{Field{"EventType", &EventScheduleData::EventType}.Cloud("event_type"),
                 Field{"Enable", &EventScheduleData::Enable}.Cloud("enable"),
                 Field{"StartDayOfWeek", &EventScheduleData::StartDayOfWeek}.Cloud("start_day_of_week"),
                 Field{"StartHourUtc", &EventScheduleData::StartHourUtc}.Cloud("start_hour_utc"),
                 Field{"EndDayOfWeek", &EventScheduleData::EndDayOfWeek}.Cloud("end_day_of_week"),
                 Field{"EndHourUtc", &EventScheduleData::EndHourUtc}.Cloud("end_hour_utc"),
                 Field{"StartTimeUtc", &EventScheduleData::StartTimeUtc}.Cloud("start_time_utc"),
                 Field{"EndTimeUtc", &EventScheduleData::EndTimeUtc}.Cloud("end_time_utc")};
};

using EventScheduleRows = std::vector<EventScheduleData>;

/// The document that the operators edit.
struct EventScheduleCollection {
  NullableList<EventScheduleData> Events;

  static constexpr auto Fields = std::tuple{Field{"Events", &EventScheduleCollection::Events}.Cloud("events")};
};

}  // namespace zv
