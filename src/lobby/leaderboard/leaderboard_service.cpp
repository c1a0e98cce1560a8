/*
 * Counts wins, submits them in batches and serves the boards with the player's own row worked in.
 * A won game leaves its play time in _winPlayTime, and the level change that follows turns it into
 * a pending win on the device. Once enough have gathered they are sent, and are taken off the
 * record only after the call succeeds. Boards come from memory, then the device, then the back
 * end, and BuildView merges the player's current state into whichever snapshot was found.
 */
#include "lobby/leaderboard/leaderboard_service.h"

#include <algorithm>

#include "campaign/level/campaign_data_repository.h"
#include "campaign/level/campaign_messages.h"
#include "campaign/money/money_service.h"
#include "core/log/log_helper.h"
#include "core/messenger/world_messenger.h"
#include "core/network/internet_checker.h"
#include "core/time/time_service.h"
#include "engine/base/scope_exit.h"
#include "lobby/leaderboard/leaderboard_cache.h"
#include "lobby/leaderboard/leaderboard_handler.h"
#include "lobby/profile/user_profile_data_repository.h"
#include "playerdata/auth/binding_data_selected_message.h"
#include "playerdata/cloud/firebase_service.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/location/ip_country.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "remoteconfig/remote_config_param.h"

namespace zv {
namespace {

int64_t NowMs() { return TimeService::CurrentTime().UnixMilliseconds(); }
int SavedLevel() { return PlayerDataContext::CampaignData().CurrentLevel(); }
int Coins() { return MoneyService::GetMoney(MoneyType::coin); }

bool IsFresh(const std::optional<LeaderboardResult>& snapshot) {
  // A missing snapshot is not fresh, and neither is one whose age is exactly the limit.
  return snapshot && snapshot->CreatedAtMs > NowMs() - LeaderboardService::SNAPSHOT_TTL_MS;
}

/// Negative when `a` ranks before `b`: the higher level first, then who reached it first, then the user id.
int Compare(const LeaderboardData& a, const LeaderboardData& b) {
  if (a.UserLevel != b.UserLevel) return a.UserLevel > b.UserLevel ? -1 : 1;
  if (a.LevelTimeMs != b.LevelTimeMs) return a.LevelTimeMs < b.LevelTimeMs ? -1 : 1;
  return a.UserId.compare(b.UserId);
}

// The level time is the present moment and the rank stays 0, so on its own this row loses ties
// against players who reached the level earlier.
LeaderboardData SavedRow() {
  const UserProfileDataRepository& profile = PlayerDataContext::UserProfileData();
  return {.UserId = FirebaseService::GetPlayerId(),
          .UserName = profile.PlayerName(),
          .UserFrame = profile.FrameId(),
          .UserAvatar = profile.AvatarId(),
          .UserLevel = SavedLevel(),
          .CountryCode = IpCountry::Code(),
          .LevelTimeMs = NowMs()};
}

LeaderboardData BuildLocalMe(const std::optional<LeaderboardData>& serverMe) {
  LeaderboardData me = SavedRow();
  // At an equal or higher level the server's row wins, which keeps the time the level was really
  // reached. With 40 on the server and 42 on the device, the row shows 42, reached now.
  if (serverMe && serverMe->UserLevel >= me.UserLevel) {
    me.UserLevel = serverMe->UserLevel;
    me.LevelTimeMs = serverMe->LevelTimeMs;
  }
  return me;
}

LeaderboardView BuildView(const LeaderboardResult& snapshot) {
  constexpr int kTopSize = LeaderboardService::TOP_SIZE;
  LeaderboardData me = BuildLocalMe(snapshot.Me);
  std::vector<LeaderboardData> rows = snapshot.Entries;
  // The snapshot may list the player at an older level; without this they would appear twice.
  std::erase_if(rows, [&](const LeaderboardData& row) { return row.UserId == me.UserId; });

  // Finds the first row the player beats, or the end. Against levels 50, 40 and 30, a player at 45
  // gets index 1 and so rank 2.
  const auto place = std::ranges::find_if(rows, [&](const LeaderboardData& row) { return Compare(me, row) < 0; });
  if (const auto index = static_cast<int>(place - rows.begin()); index < kTopSize) {
    me.Rank = index + 1;
    rows.insert(place, me);
  } else if (snapshot.Me) {
    // Below the top the server's rank is the best known; without it the rank stays 0, meaning
    // unknown.
    me.Rank = snapshot.Me->Rank;
  }
  // Inserting the player into a full board makes it one row too long, and the last row drops out.
  if (std::ssize(rows) > kTopSize) rows.resize(kTopSize);
  // Taking out the old row and inserting the new one shift the others, so the snapshot's ranks no
  // longer fit.
  for (int index = 0; index < std::ssize(rows); ++index) rows[index].Rank = index + 1;
  return {std::move(rows), std::move(me)};
}

/// Wins that were counted while the call ran stay pending.
void RemoveSent(const LeaderboardPending& sent) {
  // The account may have changed while the call ran, and the record may then be someone else's.
  if (FirebaseService::GetPlayerId() != sent.UserId) return;
  LeaderboardPending pending = LeaderboardCache::LoadPending(sent.UserId);
  // With 3 sent and 4 now pending, 1 remains. The floor of 0 covers a record that was cleared
  // meanwhile.
  pending.Wins = std::max(0, pending.Wins - sent.Wins);
  pending.PlayTime = std::max(0.0f, pending.PlayTime - sent.PlayTime);
  LeaderboardCache::SavePending(pending);
}

}  // namespace

Task<> LeaderboardService::Initialize() {
  WorldMessenger::Sub(this, &LeaderboardService::OnEndGame);
  WorldMessenger::Sub<ChangeLevelMessage>(this, &LeaderboardService::OnChangeLevel);
  WorldMessenger::Sub(this, &LeaderboardService::OnBindingDataSelected);
  _levelUnlock = static_cast<int>(
      MFirebaseRemoteConfig::GetLongValue(RemoteConfigParam::LEVEL_UNLOCK_LEADERBOARD).value_or(LEVEL_UNLOCK));
  return BaseService::Initialize();
}

bool LeaderboardService::IsUnlocked() const { return SavedLevel() >= _levelUnlock; }

void LeaderboardService::OnEndGame(const EndGameStatusMessage& message) {
  // Any other outcome clears the time, so an earlier win can't be counted by a later level change.
  _winPlayTime = message.Status == EndGameStatus::WIN ? std::optional(message.PlayTime) : std::nullopt;
}

void LeaderboardService::OnChangeLevel() {
  // Taken out as it is read, so one win counts once, and a level change without a win counts
  // nothing.
  const std::optional<float> playTime = std::exchange(_winPlayTime, std::nullopt);
  const std::string userId = FirebaseService::GetPlayerId();
  if (!playTime || userId.empty()) return;

  LeaderboardPending pending = LeaderboardCache::LoadPending(userId);
  ++pending.Wins;
  pending.PlayTime += *playTime;
  LeaderboardCache::SavePending(pending);
  // A failed submit leaves the count at or over the threshold, so the next win tries again with
  // all of them.
  if (pending.Wins >= SUBMIT_EVERY_WINS) SubmitAsync(userId).Forget();
}

void LeaderboardService::OnBindingDataSelected(const BindingDataSelectedMessage& message) {
  // The snapshots hold a row for the player as they were before the choice, so they go from memory
  // and device alike.
  _snapshots.clear();
  LeaderboardCache::ClearSnapshots(IpCountry::Code());
  // Keeping the local progress keeps its unsent wins, under the id now signed in; otherwise they
  // are dropped.
  if (message.SelectLocal) {
    LeaderboardCache::MovePending(FirebaseService::GetPlayerId());
  } else {
    LeaderboardCache::ClearPending();
  }
}

Task<> LeaderboardService::SubmitAsync(std::string userId) {
  if (_isSubmitting || PlayerService::IsCheating || !IsUnlocked() || !FirebaseService::GetFirebaseUser()) co_return;
  const LeaderboardPending pending = LeaderboardCache::LoadPending(userId);
  _isSubmitting = true;
  // Resets the flag however the coroutine ends, or no later submit would get past the check above.
  const ScopeExit done([this] { _isSubmitting = false; });
  try {
    co_await IpCountry::FetchIfNeeded();
    // SavedRow is called after the country fetch, so that it carries the fetched code. The play
    // time is sent in whole seconds: 61.7 goes out as 61.
    co_await LeaderboardHandler::SubmitData(SavedRow(), pending.Wins, static_cast<int>(pending.PlayTime), Coins());
    RemoveSent(pending);
  } catch (const std::exception& error) {
    LogHelper::LogWarningFormat("[Leaderboard] submit failed: {}", error.what());
  }
}

// Skips SubmitAsync's checks and lets errors reach the caller. At least one win is sent, even with
// none pending.
Task<LeaderboardData> LeaderboardService::CheatSubmitAsync() {
  const LeaderboardData row = SavedRow();
  const LeaderboardPending pending = LeaderboardCache::LoadPending(row.UserId);
  const int wins = std::max(1, pending.Wins);
  co_await LeaderboardHandler::SubmitData(row, wins, wins * CHEAT_PLAY_TIME_SECONDS, Coins());
  RemoveSent(pending);
  co_return row;
}

Task<std::optional<LeaderboardView>> LeaderboardService::GetLeaderboardAsync(LeaderboardScope scope,
                                                                             Action onNoInternet) {
  // While the country is unknown, even a fresh country snapshot is passed over in favour of
  // looking the country up again.
  const bool retryCountry = scope == LeaderboardScope::Country && IpCountry::IsUnknown();
  std::optional<LeaderboardResult> local = GetLocalSnapshot(scope);
  if (!retryCountry && IsFresh(local)) co_return BuildView(*local);

  if (!co_await InternetChecker::QuickCheckInternet()) {
    if (onNoInternet) onNoInternet();
    co_return std::nullopt;
  }
  if (retryCountry) {
    co_await IpCountry::FetchIfNeeded();
    // The lookup may have changed the country, and with it which snapshot applies.
    local = GetLocalSnapshot(scope);
    if (IsFresh(local)) co_return BuildView(*local);
  }

  try {
    co_return BuildView(co_await FetchSnapshot(scope, IpCountry::Code(), local));
  } catch (const std::exception& error) {
    LogHelper::LogWarningFormat("[Leaderboard] fetch {0} failed: {1}", scope, error.what());
    // An outdated board is still shown when the fetch fails; the error goes on only if there is
    // nothing to show.
    if (!local) throw;
  }
  co_return BuildView(*local);
}

std::optional<LeaderboardResult> LeaderboardService::GetLocalSnapshot(LeaderboardScope scope) {
  const std::string country = IpCountry::Code();
  // Memory is keyed by scope alone, so a country board has to go when the country changes. The
  // global one stays.
  if (std::exchange(_snapshotCountry, country) != country) _snapshots.erase(LeaderboardScope::Country);
  if (const auto kept = _snapshots.find(scope); kept != _snapshots.end()) return kept->second;

  const std::optional<LeaderboardResult> stored = LeaderboardCache::Load(scope, country);
  if (stored) _snapshots[scope] = *stored;
  return stored;
}

Task<LeaderboardResult> LeaderboardService::FetchSnapshot(LeaderboardScope scope, std::string country,
                                                          std::optional<LeaderboardResult> local) {
  // The stamp lets the back end answer that nothing changed; 0 says there is no copy.
  LeaderboardResult result = co_await LeaderboardHandler::FetchData(scope, country, local ? local->CreatedAtMs : 0);
  if (result.NotModified && local) {
    // An unchanged reply has no entries, so the local ones are kept with their stamp. The player's
    // row is still taken from the reply, and has to be moved over before the reply is overwritten.
    local->Me = std::move(result.Me);
    result = std::move(*local);
  }
  _snapshots[scope] = result;
  LeaderboardCache::Save(scope, country, result);
  co_return result;
}

}  // namespace zv
