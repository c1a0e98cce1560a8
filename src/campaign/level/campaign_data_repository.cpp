/*
 * Changes the player's campaign record. Each method that writes goes through `MutablePlayerData`
 * and then reaches `Save`, directly or by way of `SetLevel`, so no change made here waits in
 * memory for a later one. `SetLevel` publishes its message after the save, so whoever reacts to it
 * finds the new number already in the record.
 */
#include "campaign/level/campaign_data_repository.h"

#include "campaign/level/campaign_messages.h"
#include "core/messenger/world_messenger.h"

namespace zv {

int CampaignDataRepository::CloudCurrentLevel() const {
  const PlayerCampaignCollection* cloud = SnapshotFromFirestore();
  return cloud ? cloud->CurrentLevel : 1;
}

void CampaignDataRepository::Setversion(std::string version) {
  MutablePlayerData().Version = std::move(version);
  Save();
}

void CampaignDataRepository::SetLevelgap(int gap) {
  MutablePlayerData().Levelgapwithlastversion = gap;
  Save();
}

void CampaignDataRepository::SetThemeStartLevel(int level) {
  MutablePlayerData().ThemeStartLevel = level;
  Save();
}

void CampaignDataRepository::SetReviveOnce(bool revived) {
  MutablePlayerData().IsRevivedOnce = revived;
  Save();
}

void CampaignDataRepository::SetRevivedbyAds(bool revived) {
  MutablePlayerData().IsRevivedbyAds = revived;
  Save();
}

void CampaignDataRepository::SetCurrentLoopLevelId(int levelId) {
  MutablePlayerData().CurrentLoopLevelId = levelId;
  Save();
}

void CampaignDataRepository::ResetReviveData() {
  MutablePlayerData().IsRevivedOnce = false;
  MutablePlayerData().IsRevivedbyAds = false;
  Save();
}

void CampaignDataRepository::OnLose() {
  ++MutablePlayerData().NumberLose;
  Save();
}

void CampaignDataRepository::IncreaseAttempt() {
  ++MutablePlayerData().Attempt;
  Save();
}

void CampaignDataRepository::SetLevel(int level) {
  MutablePlayerData().CurrentLevel = level;
  Save();
  WorldMessenger::Pub(ChangeLevelMessage{.NewLevel = level});
}

void CampaignDataRepository::AdvanceLevel() {
  // Neither reset saves by itself. The `Save` inside `SetLevel` writes both zeros together with
  // the new level, so it has to come last.
  ResetAttempt();
  MutablePlayerData().NumberLose = 0;
  SetLevel(CurrentLevel() + 1);
}

void CampaignDataRepository::AddLevelPlayed(int levelId) {
  // Trimming from the front before the push drops the oldest ids: with 20 remembered, one goes and
  // the new one makes 20 again. Repeated ids are kept.
  std::deque<int>& played = MutablePlayerData().LevelPlayed;
  while (played.size() >= MAX_SIZE) played.pop_front();
  played.push_back(levelId);
  Save();
}

}  // namespace zv
