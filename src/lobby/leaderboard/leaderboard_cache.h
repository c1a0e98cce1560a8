#pragma once

#include <string_view>

#include "lobby/leaderboard/leaderboard_data.h"

namespace zv {

/// The device's copies of the boards and of the pending wins. A damaged copy counts as missing.
class LeaderboardCache {
 public:
  static std::optional<LeaderboardResult> Load(LeaderboardScope scope, std::string_view country);
  static void Save(LeaderboardScope scope, std::string_view country, const LeaderboardResult& result);
  /// Deletes the global board and that country's.
  static void ClearSnapshots(std::string_view country);

  /// There is one record, for one user: anybody else gets an empty one.
  static LeaderboardPending LoadPending(const std::string& userId);
  static void SavePending(const LeaderboardPending& pending);
  static void MovePending(const std::string& userId);
  static void ClearPending();
};

}  // namespace zv
