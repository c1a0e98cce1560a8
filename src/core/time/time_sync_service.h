#pragma once

#include <cstdint>

#include "engine/task/task.h"
#include "engine/values/date_time.h"

namespace zv {

/// The answer to one request for the time.
struct ServerTimeOutBound {
  bool succeed = false;
  /// Unix seconds.
  std::int64_t serverTime = 0;
};

/// Measures how far the device's clock is off, from the date header of a web server. No failure leaves it as an
/// exception, and the last good offset stays until a better one arrives.
class TimeSyncService {
 public:
  static constexpr float TIME_OUT = 5;

  static TimeSyncService& Instance();

  /// Server time minus device time at the last successful sync.
  std::int64_t ServerTimeDeltaInSeconds = 0;
  /// The game clock at the last successful sync.
  DateTime LastTimeUpdateTime;

  static Task<ServerTimeOutBound> GetTimeFromGoogle();
  Task<bool> UpdateDeltaTimeFromServer();
  void UpdateDeltaTimeFromServer(std::int64_t serverTime);
  /// Requests the time and anchors to it, without changing the offset.
  Task<> SyncTimeServer();
  /// Anchors `GetServerUtcNow` to that time.
  void Sync(std::int64_t serverTime);
  DateTime GetServerUtcNow() const;

 private:
  std::int64_t _serverUnixAtSync = 0;
  double _localRealtimeAtSync = 0;
};

}  // namespace zv
