#pragma once

#include "events/framework/event_data_repository.h"
#include "events/race/race_collection.h"

namespace zv {

/// Changes the record of either race.
class RaceEventDataRepository : public EventDataRepository<RaceCollection> {
 public:
  using EventDataRepository::EventDataRepository;

  /// Puts the player on the starting line of a stage.
  void SetStage(int stageIndex, std::vector<RaceBot> bots);
  void SetFirstStageStarted();
  void AddPlayerProgress();
  void SetStageFinished();
  void SetRewardClaimed();
  void SetFireEndEvent();
  void SetBannerShown();
  void SaveDisplaySnapshot();
  void SaveLobbyProgressSnapshot(int currentRank);

  // These leave the saving to the next of the above, or to `Save`.

  void SetFinishRank(int rank) { PlayerData().FinishRank = rank; }
  virtual void IncreaseTotalProcess() { ++PlayerData().TotalProcess; }
  void UpdatePlayTime(float deltaTime) { PlayerData().TotalPlayTime += deltaTime; }
  void UpdatePlayStage(float deltaTime) { PlayerData().TotalPlayStage += deltaTime; }
  std::vector<RaceBot>& Bots() { return PlayerData().Bots; }
};

}  // namespace zv
