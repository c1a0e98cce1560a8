#pragma once

#include <map>

#include "engine/base/signal.h"
#include "lobby/leaderboard/leaderboard_data.h"
#include "playerdata/services/base_service.h"

namespace zv {

struct BindingDataSelectedMessage;
struct EndGameStatusMessage;

/// Collects the player's wins and submits them in small batches, and reads the boards through a cache. Players rank by
/// level, and then by who reached it first.
class LeaderboardService final : public BaseService {
 public:
  static constexpr int64_t SNAPSHOT_TTL_MS = 300'000;
  static constexpr int TOP_SIZE = 100;
  static constexpr int SUBMIT_EVERY_WINS = 2;
  static constexpr int CHEAT_PLAY_TIME_SECONDS = 60;
  static constexpr int LEVEL_UNLOCK = 40;

  Task<> Initialize() override;

  bool IsUnlocked() const;
  int LevelUnlock() const { return _levelUnlock; }

  /// A fresh copy costs no call. Without one, an offline device gets `onNoInternet` and no view. When the back end
  /// fails, a stale copy will do; without any, this throws.
  Task<std::optional<LeaderboardView>> GetLeaderboardAsync(LeaderboardScope scope, Action onNoInternet);
  /// For developers: submits at once, whatever is pending, and gives the row that was sent. Throws on a failure.
  Task<LeaderboardData> CheatSubmitAsync();

 private:
  void OnEndGame(const EndGameStatusMessage& message);
  void OnChangeLevel();
  void OnBindingDataSelected(const BindingDataSelectedMessage& message);
  Task<> SubmitAsync(std::string userId);

  std::optional<LeaderboardResult> GetLocalSnapshot(LeaderboardScope scope);
  Task<LeaderboardResult> FetchSnapshot(LeaderboardScope scope, std::string country,
                                        std::optional<LeaderboardResult> local);

  std::map<LeaderboardScope, LeaderboardResult> _snapshots;
  std::string _snapshotCountry;
  bool _isSubmitting = false;
  /// From a win until the level has changed.
  std::optional<float> _winPlayTime;
  int _levelUnlock = LEVEL_UNLOCK;
};

}  // namespace zv
