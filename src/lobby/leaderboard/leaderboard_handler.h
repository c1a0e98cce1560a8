#pragma once

#include "engine/serial/value.h"
#include "engine/task/task.h"
#include "lobby/leaderboard/leaderboard_data.h"

namespace zv {

/// Calls the leaderboard's two cloud functions as the signed-in user. Every failure is thrown, and nothing is retried.
class LeaderboardHandler {
 public:
  /// `playTime` is in seconds.
  static Task<> SubmitData(LeaderboardData row, int wins, int playTime, int coin);
  /// `sinceMs` is the stamp of the snapshot that the caller has, or 0.
  static Task<LeaderboardResult> FetchData(LeaderboardScope scope, std::string country, int64_t sinceMs);
  /// Calls the function of that name with the payload and gives the reply's data.
  static Task<Value> Call(std::string name, Value payload);
};

}  // namespace zv
