/*
 * Sets the pace of the passes in TimeUpdateService and the age at which TimeService measures the
 * server offset again.
 */
#pragma once

#include <cstdint>

#include "engine/values/date_time.h"

namespace zv {

/// The shared time constants, in seconds.
struct TimeConstant {
  static constexpr float TIME_STEP_IN_GAME = 0.25f;
  // Both the wait between real-time passes and the delta handed to their modules.
  static constexpr float TIME_STEP_REAL_TIME = 1.0f;
  static constexpr int TIME_INTERVAL_STORE_FILE = 60;
  static constexpr std::int64_t SECONDS_OF_ONE_DAY = 86400;
  static constexpr int SECONDS_OF_MINUTE = 60;
  static constexpr float TIME_TO_SYNC = 3600;
  static constexpr DateTime TimeBase = DateTime::UnixEpoch();
};

}  // namespace zv
