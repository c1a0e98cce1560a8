#pragma once

#include <cstdint>

#include "engine/base/process_state.h"
#include "engine/task/task.h"
#include "engine/values/date_time.h"

namespace zv {

/// The one game clock: the device's UTC time, corrected by the server's and moved on by the developer offset. Every
/// timed rule reads this instead of the device clock, and the game's day changes at its midnight.
class TimeService {
 public:
  /// Seconds by which a developer has moved the clock; ignored unless positive.
  static inline const Owned<double> CheatTime{0.0};
  /// Seconds by which local notifications come early, for trying them out. The clock does not use it.
  static inline const Owned<std::int64_t> CheatNotiTime{0};

  static DateTime CurrentTime();
  /// What the device says, uncorrected.
  static DateTime DeviceTime();
  static DateTime TodayMidnight() { return CurrentTime().Date(); }
  static DateTime NextDayMidNight() { return TodayMidnight().AddDays(1); }
  static TimeSpan GetTimeRemainEndOfDay();

  static DateTime GetMidNightOfTime(DateTime time) { return time.Date(); }
  static DateTime GetNextDayMidNightOfTime(DateTime time) { return time.Date().AddDays(1); }
  static DateTime GetNextWeekMidNightOfTime(DateTime time) { return time.Date().AddDays(kDaysOfWeek); }
  /// The first `target` day after the day of `start`, at the same time of day.
  static DateTime GetLocalTimeNextDayOfWeek(DateTime start, DayOfWeek target);
  static bool IsOnNewDay(DateTime lastSaved) { return lastSaved.Date() < TodayMidnight(); }
  static bool IsOnNewWeek(DateTime lastSaved) { return GetNextWeekMidNightOfTime(lastSaved) <= TodayMidnight(); }

  static void SetTimeScale(float scale) { Time::SetScale(scale); }
  static void PauseGame() { SetTimeScale(0); }

  /// Measures the server offset; false when no answer came.
  static Task<bool> LoadSyncTimeServer();
  /// Starts a new measurement when the last good one is an hour old.
  static void CheckUpdateSyncTimeServer();
  /// For a return from the background: refreshes `GetServerUtcNow` and leaves the offset alone. One runs at a time.
  static Task<> SyncTimeServer();
  static DateTime GetServerUtcNow();

 private:
  static constexpr int kDaysOfWeek = 7;

  static inline const Owned<bool> _isSyncTimeServer{false};
};

}  // namespace zv
