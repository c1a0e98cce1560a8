/*
 * Changes a race's record and saves it. `SetStage` resets what belongs to one stage, while the
 * totals that run across stages start over in `SetFirstStageStarted`. Two snapshots keep what was
 * last shown, one for the race screen and one for the lobby, so that the next display can move on
 * from there.
 */
#include "events/race/race_event_data_repository.h"

namespace zv {

// Leaves `StageStarted`, `TotalProcess` and `TotalPlayTime` alone, because they outlast a single
// stage.
void RaceEventDataRepository::SetStage(int stageIndex, std::vector<RaceBot> bots) {
  IRaceCollection& record = MutablePlayerData();
  record.CurrentStageIndex = stageIndex;
  record.Bots = std::move(bots);
  record.PlayerProgress = 0;
  record.LastProgress = 0;
  record.FinishRank = 0;
  record.LobbyLastProgress = 0;
  record.LobbyLastRank = 0;
  record.TotalPlayStage = 0;
  record.RewardClaimed = false;
  record.StageFinished = false;
  Save();
}

void RaceEventDataRepository::SetFirstStageStarted() {
  IRaceCollection& record = MutablePlayerData();
  record.StageStarted = true;
  record.IsShowTutorial = true;
  record.TotalProcess = 0;
  record.TotalPlayTime = 0;
  Save();
}

void RaceEventDataRepository::AddPlayerProgress() {
  ++MutablePlayerData().PlayerProgress;
  Save();
}

void RaceEventDataRepository::SetStageFinished() {
  MutablePlayerData().StageFinished = true;
  Save();
}

void RaceEventDataRepository::SetRewardClaimed() {
  MutablePlayerData().RewardClaimed = true;
  Save();
}

void RaceEventDataRepository::SetFireEndEvent() {
  MutablePlayerData().FireEndEvent = true;
  Save();
}

void RaceEventDataRepository::SetBannerShown() {
  if (!std::exchange(MutablePlayerData().BannerShown, true)) Save();
}

// Read the `LastProgress` values before calling this. Afterwards they equal the current progress,
// and the next display shows no movement until a racer gains a step.
void RaceEventDataRepository::SaveDisplaySnapshot() {
  IRaceCollection& record = MutablePlayerData();
  record.LastProgress = record.PlayerProgress;
  for (RaceBot& bot : record.Bots) bot.LastProgress = bot.Progress;
  Save();
}

void RaceEventDataRepository::SaveLobbyProgressSnapshot(int currentRank) {
  IRaceCollection& record = MutablePlayerData();
  if (record.LobbyLastProgress == record.PlayerProgress && record.LobbyLastRank == currentRank) return;
  record.LobbyLastProgress = record.PlayerProgress;
  record.LobbyLastRank = currentRank;
  Save();
}

}  // namespace zv
