#pragma once

#include "engine/task/task.h"

namespace zv {

/// The live-ops schedule.
// TODO(events): load and keep it.
class EventScheduleService {
 public:
  /// A failure is logged and marks the schedule as failed; it is not thrown.
  static Task<> LoadAllAsync() { return {}; }
};

}  // namespace zv
