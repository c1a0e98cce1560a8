/*
 * Implements the submit and get functions on top of the document store. Submit merges a player's
 * report into one row per user, found by the signed-in caller's id and not by the payload. Get
 * ranks the live rows on each request to find the caller's own place, but takes the top list from
 * a snapshot per board, which is remade once it is too old.
 */
#include "platform/local/leaderboard_functions.h"

#include <algorithm>

#include "engine/serial/serializer.h"
#include "platform/cloud/cloud_user.h"
#include "platform/cloud/leaderboard_function.h"
#include "platform/local/local_backend.h"
#include "platform/local/local_functions.h"

namespace zv {
namespace {

constexpr std::string_view kPlayers = "leaderboard";
constexpr std::string_view kSnapshots = "leaderboard_snapshots";
constexpr size_t kTopSize = 100;
constexpr int64_t kSnapshotLifeMs = 300'000;

struct Player {
  std::string name;
  int avatar = 0;
  int frame = -1;
  int level = 0;
  std::string country;
  int64_t levelTimeMs = 0;
  int64_t wins = 0;
  int64_t playTime = 0;
  int coin = 0;

  static constexpr auto Fields =
      std::tuple{Field{"name", &Player::name},       Field{"avatar", &Player::avatar},
                 Field{"frame", &Player::frame},     Field{"level", &Player::level},
                 Field{"country", &Player::country}, Field{"level_time_ms", &Player::levelTimeMs},
                 Field{"wins", &Player::wins},       Field{"play_time", &Player::playTime},
                 Field{"coin", &Player::coin}};
};

int64_t NowMs() { return LocalBackend::Now().UnixMilliseconds(); }

/// A player never moves down: a device with an older save keeps the level that the account has reached.
void Submit(DocumentStore& documents, const std::string& userId, const Value& payload) {
  const auto before = FromValue<Player>(documents.Get(kPlayers, userId).value_or(Value()));
  const int level = payload["level"].AsInt();
  // Wins and play time are added to the stored sums, so the payload must carry only what is new
  // since the last report; name, avatar, frame, country and coin are replaced. With level 40
  // stored, a report of 38 leaves level and time alone, while 42 stores 42 and the present time.
  const Player after{.name = payload["name"].AsText(),
                     .avatar = payload["avatar"].AsInt(),
                     .frame = payload["frame"].AsInt(),
                     .level = std::max(level, before.level),
                     .country = payload["country"].AsText(),
                     .levelTimeMs = level > before.level ? NowMs() : before.levelTimeMs,
                     .wins = before.wins + payload["wins"].AsInt(),
                     .playTime = before.playTime + payload["play_time"].AsInt(),
                     .coin = payload["coin"].AsInt()};
  documents.Put(kPlayers, userId, ToValue(after));
}

/// The rows of the reply for a whole board, best first.
Value::Array Ranking(const DocumentStore& documents, const std::optional<std::string>& country) {
  std::vector<std::pair<std::string, Player>> players;
  for (const auto& [id, document] : documents.List(kPlayers)) {
    auto player = FromValue<Player>(document);
    if (!country || player.country == *country) players.emplace_back(id, std::move(player));
  }
  // Levels are compared with the sides swapped, which sorts them downwards; times and ids sort
  // upwards. Of two players at level 50 the one with the earlier time leads, and the id settles
  // equal times.
  std::ranges::sort(players, [](const auto& a, const auto& b) {
    return std::tie(b.second.level, a.second.levelTimeMs, a.first) <
           std::tie(a.second.level, b.second.levelTimeMs, b.first);
  });

  Value::Array rows;
  for (const auto& [id, player] : players) {
    rows.push_back(Value::Object({{"user_id", id},
                                  {"user_name", player.name},
                                  {"user_frame", player.frame},
                                  {"user_avatar", player.avatar},
                                  {"user_level", player.level},
                                  {"country_code", player.country},
                                  {"level_time_ms", player.levelTimeMs},
                                  {"rank", rows.size() + 1}}));
  }
  return rows;
}

// Takes the ranking by value, because cutting it must not touch the list in which Get has found
// the caller.
Value CurrentSnapshot(DocumentStore& documents, const std::string& board, Value::Array ranking) {
  if (const std::optional<Value> kept = documents.Get(kSnapshots, board)) {
    const int64_t age = NowMs() - (*kept)["created_at_ms"].AsLong();
    // An age of 299,999 ms still serves the kept snapshot, 300,000 does not. A negative age, as
    // after the clock was set back, has it remade too.
    if (age >= 0 && age < kSnapshotLifeMs) return *kept;
  }
  // The smaller size is taken because resize would otherwise pad a board of 30 players with empty
  // rows up to 100.
  ranking.resize(std::min(ranking.size(), kTopSize));
  const Value snapshot = Value::Object({{"created_at_ms", NowMs()}, {"entries", std::move(ranking)}});
  documents.Put(kSnapshots, board, snapshot);
  return snapshot;
}

Value Get(DocumentStore& documents, const std::string& userId, const Value& payload) {
  const std::string& scope = payload["scope"].AsText();
  if (scope != "global" && scope != "country") throw ServiceError(fmt::format("there is no scope \"{}\"", scope));
  const auto country = scope == "country" ? std::optional(payload["country"].AsText()) : std::nullopt;

  // Ranked in full even when a snapshot will be served: the caller may stand below the top 100,
  // and "me" shows the present state while "entries" may lag behind.
  const Value::Array ranking = Ranking(documents, country);
  const auto me = std::ranges::find_if(ranking, [&](const Value& row) { return row["user_id"].AsText() == userId; });
  Value reply = CurrentSnapshot(documents, country ? "country_" + *country : scope, ranking);
  // A caller whose "since" equals the snapshot's creation time has the list already and gets an
  // empty one, though "me" and the server time are still set.
  const bool notModified = reply["created_at_ms"].AsLong() == payload["since"].AsLong();
  if (notModified) reply.Set("entries", Value::List());
  reply.Set("server_time_ms", NowMs());
  reply.Set("not_modified", notModified);
  reply.Set("me", me == ranking.end() ? Value() : *me);
  return reply;
}

}  // namespace

void AddLeaderboardFunctions(LocalFunctions& functions, DocumentStore& documents) {
  functions.Add(LeaderboardFunction::SUBMIT, OutsideService::Leaderboard,
                [&documents](const CloudUser& caller, const Value& payload) {
                  // Submit reads the row and writes it back, so without the transaction two
                  // reports at once could lose the wins of one.
                  documents.Atomically([&] { Submit(documents, caller.Id, payload); });
                  return Value();
                });
  functions.Add(
      LeaderboardFunction::GET, OutsideService::Leaderboard,
      [&documents](const CloudUser& caller, const Value& payload) { return Get(documents, caller.Id, payload); });
}

}  // namespace zv
