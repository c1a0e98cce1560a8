#pragma once

namespace zv {

/// The names of the leaderboard's cloud functions.
struct LeaderboardFunction {
  static constexpr const char* SUBMIT = "submitLeaderboard";
  static constexpr const char* GET = "getLeaderboard";
};

}  // namespace zv
