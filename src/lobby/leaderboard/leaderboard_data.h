#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/field.h"
#include "engine/values/enum.h"

namespace zv {

ZV_ENUM(LeaderboardScope, Global = 0, Country = 1);

/// One player's row. The cloud names are those of the back end's replies.
struct LeaderboardData {
  std::string UserId;
  std::string UserName;
  int UserFrame = -1;
  int UserAvatar = 0;
  int UserLevel = 0;
  std::string CountryCode;
  /// When the level was reached, in Unix time.
  int64_t LevelTimeMs = 0;
  /// From 1; 0 is unknown.
  int Rank = 0;

  static constexpr auto Fields = std::tuple{Field{"UserId", &LeaderboardData::UserId}.Cloud("user_id"),
                                            Field{"UserName", &LeaderboardData::UserName}.Cloud("user_name"),
                                            Field{"UserFrame", &LeaderboardData::UserFrame}.Cloud("user_frame"),
                                            Field{"UserAvatar", &LeaderboardData::UserAvatar}.Cloud("user_avatar"),
                                            Field{"UserLevel", &LeaderboardData::UserLevel}.Cloud("user_level"),
                                            Field{"CountryCode", &LeaderboardData::CountryCode}.Cloud("country_code"),
                                            Field{"LevelTimeMs", &LeaderboardData::LevelTimeMs}.Cloud("level_time_ms"),
                                            Field{"Rank", &LeaderboardData::Rank}.Cloud("rank")};
};

/// The keys of the back end's reply to a board fetch.
struct LeaderboardTag {
  static constexpr std::string_view CREATED_AT_MS = "created_at_ms";
  static constexpr std::string_view SERVER_TIME_MS = "server_time_ms";
  static constexpr std::string_view NOT_MODIFIED = "not_modified";
  static constexpr std::string_view ENTRIES = "entries";
  static constexpr std::string_view ME = "me";
};

/// A snapshot of one board, as the back end made it.
struct LeaderboardResult {
  /// Tells its age, and is the stamp by which the back end knows it again.
  int64_t CreatedAtMs = 0;
  int64_t ServerTimeMs = 0;
  /// The snapshot of the stamp that was sent still holds, and the entries are left out.
  bool NotModified = false;
  std::vector<LeaderboardData> Entries;
  std::optional<LeaderboardData> Me;

  static constexpr auto Fields =
      std::tuple{Field{"CreatedAtMs", &LeaderboardResult::CreatedAtMs}.Cloud(LeaderboardTag::CREATED_AT_MS),
                 Field{"ServerTimeMs", &LeaderboardResult::ServerTimeMs}.Cloud(LeaderboardTag::SERVER_TIME_MS),
                 Field{"NotModified", &LeaderboardResult::NotModified}.Cloud(LeaderboardTag::NOT_MODIFIED),
                 Field{"Entries", &LeaderboardResult::Entries}.Cloud(LeaderboardTag::ENTRIES),
                 Field{"Me", &LeaderboardResult::Me}.Cloud(LeaderboardTag::ME)};
};

/// The wins that have not been submitted yet.
struct LeaderboardPending {
  std::string UserId;
  int Wins = 0;
  /// In seconds.
  float PlayTime = 0;

  static constexpr auto Fields =
      std::tuple{Field{"UserId", &LeaderboardPending::UserId}, Field{"Wins", &LeaderboardPending::Wins},
                 Field{"PlayTime", &LeaderboardPending::PlayTime}};
};

/// A board as it is shown, with the player's row as the device knows it.
struct LeaderboardView {
  std::vector<LeaderboardData> Entries;
  LeaderboardData Me;

  static constexpr auto Fields =
      std::tuple{Field{"Entries", &LeaderboardView::Entries}, Field{"Me", &LeaderboardView::Me}};
};

}  // namespace zv
