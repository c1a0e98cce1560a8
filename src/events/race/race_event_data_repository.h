#pragma once

#include "events/framework/event_data_repository.h"
#include "events/race/race_collection.h"

namespace zv {

/// What a race reads and changes of its record. The operations that say nothing of saving save the record; the others
/// leave it to the next one that does, or to `SaveState`.
class IRaceEventDataRepository {
 public:
  virtual ~IRaceEventDataRepository() = default;

  virtual bool IsShowTutorial() const = 0;
  virtual const std::vector<RaceBot>& Bots() const = 0;
  virtual int StageIndex() const = 0;
  virtual int PlayerProgress() const = 0;
  /// As the race screen last showed it.
  virtual int LastProgress() const = 0;
  /// 0 until the player has finished.
  virtual int FinishRank() const = 0;
  virtual bool RewardClaimed() const = 0;
  virtual bool StageStarted() const = 0;
  virtual bool StageFinished() const = 0;
  virtual int LobbyLastProgress() const = 0;
  virtual int LobbyLastRank() const = 0;
  virtual int TotalProcess() const = 0;
  virtual int EventIndex() const = 0;
  virtual bool FireEndEvent() const = 0;
  virtual float TotalPlayStage() const = 0;
  virtual float TotalPlayTime() const = 0;
  virtual bool BannerShown() const = 0;

  /// Puts the player on the starting line of a stage.
  virtual void SetStage(int stageIndex, std::vector<RaceBot> bots) = 0;
  virtual void AddPlayerProgress() = 0;
  /// Not saved.
  virtual void SetFinishRank(int rank) = 0;
  virtual void SaveDisplaySnapshot() = 0;
  virtual void SetRewardClaimed() = 0;
  virtual void SetFirstStageStarted() = 0;
  /// Saved only when it changes.
  virtual void SaveLobbyProgressSnapshot(int currentRank) = 0;
  virtual void SetStageFinished() = 0;
  /// Not saved.
  virtual void IncreaseTotalProcess() = 0;
  /// Not saved.
  virtual void UpdatePlayTime(float deltaTime) = 0;
  /// Not saved.
  virtual void UpdatePlayStage(float deltaTime) = 0;
  virtual void SetFireEndEvent() = 0;
  /// Saved only when it changes.
  virtual void SetBannerShown() = 0;
  virtual void SaveState() = 0;
};

/// Changes the record of either race.
class RaceEventDataRepository : public EventDataRepository<IRaceCollection>, public IRaceEventDataRepository {
 public:
  using EventDataRepository::EventDataRepository;

  bool IsShowTutorial() const override { return PlayerData().IsShowTutorial; }
  const std::vector<RaceBot>& Bots() const override { return PlayerData().Bots; }
  /// For the opponents' moves, which the next save keeps.
  std::vector<RaceBot>& Bots() { return MutablePlayerData().Bots; }
  int StageIndex() const override { return PlayerData().CurrentStageIndex; }
  int PlayerProgress() const override { return PlayerData().PlayerProgress; }
  int LastProgress() const override { return PlayerData().LastProgress; }
  int FinishRank() const override { return PlayerData().FinishRank; }
  bool RewardClaimed() const override { return PlayerData().RewardClaimed; }
  bool StageStarted() const override { return PlayerData().StageStarted; }
  bool StageFinished() const override { return PlayerData().StageFinished; }
  int LobbyLastProgress() const override { return PlayerData().LobbyLastProgress; }
  int LobbyLastRank() const override { return PlayerData().LobbyLastRank; }
  int TotalProcess() const override { return PlayerData().TotalProcess; }
  int EventIndex() const override { return PlayerData().EventIndex; }
  bool FireEndEvent() const override { return PlayerData().FireEndEvent; }
  float TotalPlayStage() const override { return PlayerData().TotalPlayStage; }
  float TotalPlayTime() const override { return PlayerData().TotalPlayTime; }
  bool BannerShown() const override { return PlayerData().BannerShown; }

  void SetStage(int stageIndex, std::vector<RaceBot> bots) override;
  void AddPlayerProgress() override;
  void SetFinishRank(int rank) override { MutablePlayerData().FinishRank = rank; }
  void SaveDisplaySnapshot() override;
  void SetRewardClaimed() override;
  void SetFirstStageStarted() override;
  void SaveLobbyProgressSnapshot(int currentRank) override;
  void SetStageFinished() override;
  void IncreaseTotalProcess() override { ++MutablePlayerData().TotalProcess; }
  void UpdatePlayTime(float deltaTime) override { MutablePlayerData().TotalPlayTime += deltaTime; }
  void UpdatePlayStage(float deltaTime) override { MutablePlayerData().TotalPlayStage += deltaTime; }
  void SetFireEndEvent() override;
  void SetBannerShown() override;
  void SaveState() override { Save(); }
};

}  // namespace zv
