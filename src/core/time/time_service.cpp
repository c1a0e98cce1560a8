/*
 * Derives the game clock from the device clock, the developer offset and the offset held by
 * TimeSyncService, and passes sync requests on to that service.
 */
#include "core/time/time_service.h"

#include "core/time/time_constant.h"
#include "core/time/time_sync_service.h"
#include "engine/base/scope_exit.h"

namespace zv {

DateTime TimeService::DeviceTime() { return DateTime::UnixEpoch().AddSeconds(Time::DeviceUnixTime()); }

DateTime TimeService::CurrentTime() {
  const auto serverDelta = static_cast<double>(TimeSyncService::Instance().ServerTimeDeltaInSeconds);
  // The floor of 0 keeps a negative developer offset from turning the clock back; the server
  // offset may have either sign.
  return DeviceTime().AddSeconds(std::max(*CheatTime, 0.0) + serverDelta);
}

TimeSpan TimeService::GetTimeRemainEndOfDay() {
  const DateTime now = CurrentTime();
  return GetNextDayMidNightOfTime(now) - now;
}

DateTime TimeService::GetLocalTimeNextDayOfWeek(DateTime start, DayOfWeek target) {
  // Adding 7 keeps the remainder from going negative: a difference of -4 becomes 3 days ahead. The
  // same weekday gives 0, which the next line turns into a full week.
  const int days = (std::to_underlying(target) - std::to_underlying(start.DayOfWeek()) + kDaysOfWeek) % kDaysOfWeek;
  return start.AddDays(days == 0 ? kDaysOfWeek : days);
}

Task<bool> TimeService::LoadSyncTimeServer() { return TimeSyncService::Instance().UpdateDeltaTimeFromServer(); }

void TimeService::CheckUpdateSyncTimeServer() {
  // Both times come from the corrected clock, so their difference is the age of the last good
  // sync.
  const TimeSpan sinceSync = CurrentTime() - TimeSyncService::Instance().LastTimeUpdateTime;
  if (sinceSync.TotalSeconds() >= TimeConstant::TIME_TO_SYNC) LoadSyncTimeServer().Forget();
}

Task<> TimeService::SyncTimeServer() {
  if (_isSyncTimeServer) co_return;
  _isSyncTimeServer = true;
  // Clears the flag however the coroutine ends, an exception included; otherwise later calls would
  // return at once for good.
  const ScopeExit done([] { _isSyncTimeServer = false; });
  co_await TimeSyncService::Instance().SyncTimeServer();
}

DateTime TimeService::GetServerUtcNow() { return TimeSyncService::Instance().GetServerUtcNow(); }

}  // namespace zv
