#include "campaign/level/campaign_service.h"

#include <utility>

#include "campaign/level/campaign_data_repository.h"
#include "core/messenger/world_messenger.h"
#include "playerdata/context/player_data_context.h"

namespace zv {

int CampaignService::CurrentLevelIndex() const { return PlayerDataContext::CampaignData().CurrentLevel(); }

void CampaignService::SetLevel(int level) {
  PlayerDataContext::CampaignData().PlayerData().CurrentLevel = level;
  PlayerDataContext::CampaignData().Save();
}

void CampaignService::LoadLevel(int levelId) {
  SetGameplayState(GameState::Idle);
  WorldMessenger::Pub(StartLoadLevelMessage{.Level = levelId});
  _currentTheme = ThemeRef::OfAtlas("Theme_Meadow");
}

void CampaignService::StartLevel(int /*totalItemCount*/, std::uint32_t /*levelVersion*/) {
  _hasPlayerActedThisLevel = false;
  SetGameplayState(GameState::Playing);
  WorldMessenger::Pub<StartLevelMessage>();
}

void CampaignService::WinLevel() {
  SetLevel(CurrentLevelIndex() + 1);
  SetGameplayState(GameState::Win);
}

void CampaignService::Revive(ReviveType reviveType) {
  SetGameplayState(GameState::Playing);
  WorldMessenger::Pub(ReviveMessage{.Type = reviveType, .AddCapacityAmount = 2});
}

void CampaignService::SetGameplayState(GameState newState) {
  if (newState == _currentState) return;
  WorldMessenger::Pub(StateChangeMessage{std::exchange(_currentState, newState), newState});
}

}  // namespace zv
