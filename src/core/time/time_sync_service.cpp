/*
 * Asks a web server for its date and keeps two results: an offset that corrects the game clock,
 * and an anchor from which GetServerUtcNow counts on. A full update sets both, while
 * SyncTimeServer moves the anchor alone.
 */
#include "core/time/time_sync_service.h"

#include "core/log/log_helper.h"
#include "core/network/head_request.h"
#include "core/time/time_service.h"
#include "engine/base/process_state.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace zv {

TimeSyncService& TimeSyncService::Instance() {
  static const Owned<TimeSyncService> instance;
  return *instance;
}

Task<ServerTimeOutBound> TimeSyncService::GetTimeFromGoogle() {
  // Taken before the request, because half of the time until the answer is added to the server's
  // date: a round trip of 0.8 seconds adds 0.4.
  const double start = Time::Now(TimeMode::Real);
  const auto response = co_await TryHeadRequest(OutsideService::Time, Platform::Get().GetSettings().TimeUrl, TIME_OUT);
  if (!response) co_return {};

  const auto date = DateTime::ParseHttpDate(response->Header("date").value_or(""));
  if (!date) {
    LogHelper::LogError("The time server's answer has no readable date header.");
    co_return {};
  }
  // The answer is taken to have left the server half-way through the round trip.
  const DateTime serverTime = date->AddSeconds((Time::Now(TimeMode::Real) - start) / 2);
  LogHelper::LogFormat("Current time Server: {}", serverTime);
  co_return {.succeed = true, .serverTime = serverTime.UnixSeconds()};
}

Task<bool> TimeSyncService::UpdateDeltaTimeFromServer() {
  const ServerTimeOutBound result = co_await GetTimeFromGoogle();
  // Without an answer the anchor falls back to the device's uncorrected time, so GetServerUtcNow
  // still has a start to count from.
  Sync(result.succeed ? result.serverTime : TimeService::DeviceTime().UnixSeconds());
  if (result.succeed) {
    UpdateDeltaTimeFromServer(result.serverTime);
    // Must follow the new offset, because CurrentTime includes it. Read earlier, the stamp would
    // be off by the change in offset, and so would the age that TimeService checks.
    LastTimeUpdateTime = TimeService::CurrentTime();
  }
  co_return result.succeed;
}

void TimeSyncService::UpdateDeltaTimeFromServer(std::int64_t serverTime) {
  // Positive when the device is behind: server 1000 and device 940 give 60, which CurrentTime
  // adds.
  ServerTimeDeltaInSeconds = serverTime - TimeService::DeviceTime().UnixSeconds();
  LogHelper::LogFormat("[SERVER INFO SYNC] Server Time Delta = {0}", ServerTimeDeltaInSeconds);
}

Task<> TimeSyncService::SyncTimeServer() {
  const ServerTimeOutBound result = co_await GetTimeFromGoogle();
  // A failed request keeps the former anchor, unlike UpdateDeltaTimeFromServer.
  if (result.succeed) Sync(result.serverTime);
}

void TimeSyncService::Sync(std::int64_t serverTime) {
  _serverUnixAtSync = serverTime;
  _localRealtimeAtSync = Time::Now(TimeMode::Real);
}

DateTime TimeSyncService::GetServerUtcNow() const {
  // Drops the fraction, so 12.9 seconds after the anchor count as 12.
  const auto elapsed = static_cast<std::int64_t>(Time::Now(TimeMode::Real) - _localRealtimeAtSync);
  return DateTime::FromUnixSeconds(_serverUnixAtSync + elapsed);
}

}  // namespace zv
