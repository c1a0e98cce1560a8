#pragma once

#include <cstdint>
#include <string>

#include "campaign/level/campaign_messages.h"
#include "campaign/level/theme_ref.h"
#include "engine/base/signal.h"
#include "playerdata/services/base_service.h"

namespace zv {

/// Numbers the levels and sees each through from its start to its end.
// TODO(campaign): the service itself. So far it only moves through the states, so that the board can be played.
class CampaignService final : public BaseService {
 public:
  /// It holds the player's record.
  bool HasPlayerData() const { return false; }
  std::string LevelTracking() const { return {}; }

  int CurrentLevelIndex() const;
  int CurrentLevelIgnoreGap() const { return CurrentLevelIndex(); }
  int GetCurrentLevelId() const { return CurrentLevelIgnoreGap(); }
  void SetLevel(int level);
  const ThemeRef& CurrentTheme() const { return _currentTheme; }

  GameState CurrentState() const { return _currentState; }
  bool IsPlaying() const { return _currentState == GameState::Playing; }
  bool HasPlayerActedThisLevel() const { return _hasPlayerActedThisLevel; }
  void SetHasPlayerActedThisLevel(bool acted) { _hasPlayerActedThisLevel = acted; }

  void LoadLevel(int levelId);
  void StartLevel(int totalItemCount, std::uint32_t levelVersion);
  void WinLevel();
  void LoseLevel() { SetGameplayState(GameState::Lose); }
  void Revive(ReviveType reviveType);
  void ReturnToLobby() { SetGameplayState(GameState::GoToLobby); }
  void HandleOnQuitGameplay() {}
  void CheckShowNewBlockIntros(int /*level*/, const Action& /*onClosePopup*/ = {}) {}

  void UpdateMoveCount() {}
  void UpdateBoxCompleted() {}
  void UpdatePlayTime(float /*seconds*/) {}

 private:
  void SetGameplayState(GameState newState);

  ThemeRef _currentTheme;
  GameState _currentState = GameState::Idle;
  bool _hasPlayerActedThisLevel = false;
};

}  // namespace zv
