/*
 * Keeps leaderboard snapshots and the pending wins in the preferences, as Base64 text around
 * MessagePack. Read and Write do the conversion for both kinds of record, and the public methods
 * choose the key and decide whose data it is.
 */
#include "lobby/leaderboard/leaderboard_cache.h"

#include "core/log/log_helper.h"
#include "engine/serial/message_pack.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace zv {
namespace {

constexpr std::string_view kPendingKey = "leaderboard_pending_mp";

Preferences& Prefs() { return Platform::Get().Prefs(); }

std::string SnapshotKey(LeaderboardScope scope, std::string_view country) {
  // The global board has one copy whatever the country; each country's board has its own.
  if (scope == LeaderboardScope::Global) return "leaderboard_cache_mp_global";
  return fmt::format("leaderboard_cache_mp_country_{}", country);
}

template <class T>
std::optional<T> Read(std::string_view key) {
  const std::string text = Prefs().GetString(key);
  if (text.empty()) return std::nullopt;
  try {
    // A stored nil reads as missing too, and a decoding error is logged and ends the same way.
    return FromMessagePack<std::optional<T>>(FromBase64(text));
  } catch (const std::exception& error) {
    LogHelper::LogWarningFormat("[Leaderboard] drop broken cache {}: {}", key, error.what());
    return std::nullopt;
  }
}

template <class T>
void Write(std::string_view key, const T& value) {
  Prefs().SetString(key, ToBase64(ToMessagePack(value)));
}

}  // namespace

std::optional<LeaderboardResult> LeaderboardCache::Load(LeaderboardScope scope, std::string_view country) {
  return Read<LeaderboardResult>(SnapshotKey(scope, country));
}

void LeaderboardCache::Save(LeaderboardScope scope, std::string_view country, const LeaderboardResult& result) {
  Write(SnapshotKey(scope, country), result);
}

void LeaderboardCache::ClearSnapshots(std::string_view country) {
  for (const LeaderboardScope scope : EnumValues<LeaderboardScope>()) Prefs().DeleteKey(SnapshotKey(scope, country));
}

LeaderboardPending LeaderboardCache::LoadPending(const std::string& userId) {
  const auto stored = Read<LeaderboardPending>(kPendingKey);
  // Another user's record is left in place here, but the next SavePending overwrites it.
  return stored && stored->UserId == userId ? *stored : LeaderboardPending{.UserId = userId};
}

void LeaderboardCache::SavePending(const LeaderboardPending& pending) {
  Write(kPendingKey, pending);
  // Flushed at once, since unsent wins can't be fetched again as a snapshot can.
  Prefs().Save();
}

void LeaderboardCache::MovePending(const std::string& userId) {
  auto stored = Read<LeaderboardPending>(kPendingKey);
  if (!stored) return;
  // Only the owner changes; the wins and play time carry over.
  stored->UserId = userId;
  SavePending(*stored);
}

void LeaderboardCache::ClearPending() {
  Prefs().DeleteKey(kPendingKey);
  Prefs().Save();
}

}  // namespace zv
