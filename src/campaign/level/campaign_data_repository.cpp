#include "campaign/level/campaign_data_repository.h"

#include "campaign/level/campaign_messages.h"
#include "core/messenger/world_messenger.h"

namespace zv {

int CampaignDataRepository::CloudCurrentLevel() const {
  const PlayerCampaignCollection* cloud = SnapshotFromFirestore();
  return cloud ? cloud->CurrentLevel : 1;
}

void CampaignDataRepository::Setversion(std::string version) {
  PlayerData().Version = std::move(version);
  Save();
}

void CampaignDataRepository::SetLevelgap(int gap) {
  PlayerData().Levelgapwithlastversion = gap;
  Save();
}

void CampaignDataRepository::SetThemeStartLevel(int level) {
  PlayerData().ThemeStartLevel = level;
  Save();
}

void CampaignDataRepository::SetReviveOnce(bool revived) {
  PlayerData().IsRevivedOnce = revived;
  Save();
}

void CampaignDataRepository::SetRevivedbyAds(bool revived) {
  PlayerData().IsRevivedbyAds = revived;
  Save();
}

void CampaignDataRepository::SetCurrentLoopLevelId(int levelId) {
  PlayerData().CurrentLoopLevelId = levelId;
  Save();
}

void CampaignDataRepository::ResetReviveData() {
  PlayerData().IsRevivedOnce = false;
  PlayerData().IsRevivedbyAds = false;
  Save();
}

void CampaignDataRepository::OnLose() {
  ++PlayerData().NumberLose;
  Save();
}

void CampaignDataRepository::IncreaseAttempt() {
  ++PlayerData().Attempt;
  Save();
}

void CampaignDataRepository::SetLevel(int level) {
  PlayerData().CurrentLevel = level;
  Save();
  WorldMessenger::Pub(ChangeLevelMessage{.NewLevel = level});
}

void CampaignDataRepository::AdvanceLevel() {
  ResetAttempt();
  PlayerData().NumberLose = 0;
  SetLevel(CurrentLevel() + 1);
}

void CampaignDataRepository::AddLevelPlayed(int levelId) {
  std::deque<int>& played = PlayerData().LevelPlayed;
  while (played.size() >= MAX_SIZE) played.pop_front();
  played.push_back(levelId);
  Save();
}

}  // namespace zv
