#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "board/config/theme_ref.h"
#include "board/level/played_level.h"
#include "campaign/level/campaign_messages.h"
#include "campaign/level/gameplay_tracking_data.h"
#include "campaign/level/loop_level_pools.h"
#include "campaign/level/win_reward_multiplier_config.h"
#include "campaign/new_element/new_element_config_data.h"
#include "core/messenger/subscription.h"
#include "core/types/difficulty_type.h"
#include "engine/base/signal.h"
#include "playerdata/services/base_service.h"

namespace zv {

class CampaignDataRepository;
class WinFlow;
struct ReviveConfigData;

/// Numbers the levels and sees each through from its start to its end. The popups in between belong to `WinFlow`,
/// `LoseFlow` and `RestartFlow`.
///
/// A level has three numbers. The player sees `CurrentLevelIndex`, which only grows. An update of the app may move the
/// player within the new set of levels, to `CurrentLevelIgnoreGap`. Past the last designed level that no longer names a
/// file, and `GetCurrentLevelId` is a designed level drawn at random.
class CampaignService final : public BaseService, public IPlayedLevel {
 public:
  CampaignService();
  ~CampaignService() override;

  Task<> Initialize() override;
  /// It has taken up the player's record.
  bool HasPlayerData() const { return _hasPlayerData; }
  CampaignDataRepository& DataPlayer() const;

  // Numbering.

  int CurrentLevelIndex() const override;
  int CurrentLevelIgnoreGap() const;
  int GetCurrentLevelId() const override;
  /// The last designed level, packaged or remote.
  int MaxLevel() const;
  bool IsLooplevel() const { return CurrentLevelIgnoreGap() > MaxLevel(); }
  /// "NUMBER_ID": how analytics names the current level.
  std::string LevelTracking() const;
  DifficultyType GetLevelDifficulty(int levelId) const;
  DifficultyType GetCurrentLevelDifficulty() const { return GetLevelDifficulty(CurrentLevelIgnoreGap()); }
  /// Moves the player to that number. It loads nothing.
  void SetLevel(int level);
  void Setgameversion(std::string version);

  void SetGameTheme(int levelNumber);
  const ThemeRef& CurrentTheme() const { return _currentTheme; }
  const NewElementRemoteData& NewElementConfig() const { return _newElements; }

  // What a win pays.

  /// At the current level's difficulty.
  int GetWinRewardMultiplier(ResourceType token) const;
  int GetWinRewardMultiplier(DifficultyType difficulty, ResourceType token) const;
  int GetLastWinRewardMultiplier(ResourceType token) const;
  DifficultyType LastWinDifficulty() const { return _lastWinDifficulty; }
  /// With the multiplier.
  int LastWinCoins() const;
  /// Pays for the last win. Coins that nobody has collected when the scene closes are paid then.
  void GrantWinCoins(int coins, std::string_view earnSource);
  int GetLevelUnlockX2RewardCoin() const;
  /// How often the path jammed on the level that was won last.
  int LoseStreakBeforeWin() const { return _loseStreakBeforeWin; }

  // The life cycle.

  GameState CurrentState() const { return _currentState; }
  bool IsPlaying() const { return _currentState == GameState::Playing; }
  /// Until the player has tapped or used a booster, giving up costs nothing.
  bool HasPlayerActedThisLevel() const { return _hasPlayerActedThisLevel; }
  void SetHasPlayerActedThisLevel(bool acted) { _hasPlayerActedThisLevel = acted; }
  /// A session lasts from a load to the next load or to the way out. Between sessions the token never fires.
  CancelToken SessionToken() const { return _hasSession ? _session.Token() : CancelToken(); }
  bool HasSession() const { return _hasSession; }
  void BeginGameplaySession();
  void EndGameplaySession();

  void LoadLevel(int levelId);
  /// The board is built, with that many colours.
  void StartLevel(int totalItemCount, std::uint32_t levelVersion);
  void WinLevel();
  /// After a win: loads the next level, or leaves for the lobby when that is due.
  Task<> NextLevel(bool afterRemoveAdsPopup);
  /// The path has jammed: offers a revive.
  void LoseLevel();
  /// Closes the attempt's record, and hands the result to the live events.
  void LogLevelEnd(EndGameStatus status);
  /// The replay button.
  void OpenConfirmRestartPopup(Action onClosePopup = {});
  /// The player quits. The caller takes the heart and switches the scene.
  void ReturnToLobby();
  /// The gameplay scene closes, also with the app: settles whatever is still open.
  void HandleOnQuitGameplay();
  /// `onClosePopup` runs only when that level introduces an element.
  void CheckShowNewBlockIntros(int level, const Action& onClosePopup = {});

  int ReviveCount() const { return _reviveCount; }
  /// The tier of the next revive.
  zv::ReviveConfigData ReviveConfigData() const;
  int RevivePrice() const;
  void Revive(ReviveType reviveType);

  void UpdateMoveCount() { ++_tracking.moveCount; }
  void UpdateBoxCompleted() override { ++_tracking.solvedCount; }
  void UpdatePlayTime(float seconds) { _tracking.UpdatePlayTime(seconds); }

 private:
  void ResolveTables();
  void ApplyAppUpdate();
  void BuildLoopPools();
  /// Draws the level id that the virtual level `virtualLevel`, past the designed ones, plays.
  void AssignNewLoopLevelId(int virtualLevel);
  void OnBoosterUsed(BoosterType type);
  void SetGameplayState(GameState newState);
  void LogLevelStart();
  int ReviveTierIndex() const;

  bool _hasPlayerData = false;
  NewElementRemoteData _newElements;
  WinRewardMultiplierConfigCsv _multipliers;
  LoopLevelPools _loopPools;
  ThemeRef _currentTheme;

  GameState _currentState = GameState::Idle;
  CancelSource _session;
  bool _hasSession = false;
  SubscriptionList _subscriptions;
  GameplayTrackingData _tracking;
  bool _hasPlayerActedThisLevel = false;
  bool _hasLevelEnded = false;
  bool _hasLoggedMidCampaignStart = false;
  int _reviveCount = 0;

  std::unique_ptr<WinFlow> _winFlow;
  DifficultyType _lastWinDifficulty = DifficultyType::normal;
  bool _areWinCoinsOwed = false;
  int _winsSinceQuit = 0;
  int _loseStreakBeforeWin = 0;
};

}  // namespace zv
