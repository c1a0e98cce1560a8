#pragma once

#include <cstdint>

#include "engine/values/date_time.h"

namespace zv {

/// The shared time constants, in seconds.
struct TimeConstant {
  static constexpr float kTimeStepInGame = 0.25f;
  static constexpr float kTimeStepRealTime = 1.0f;
  static constexpr int kTimeIntervalStoreFile = 60;
  static constexpr std::int64_t kSecondsOfOneDay = 86400;
  static constexpr int kSecondsOfMinute = 60;
  static constexpr float kTimeToSync = 3600;
  static constexpr DateTime TimeBase = DateTime::UnixEpoch();
};

}  // namespace zv
