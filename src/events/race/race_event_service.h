#pragma once

#include <optional>

#include "campaign/level/level_end_listener.h"
#include "core/types/game_state.h"
#include "events/framework/schedule_event_service.h"
#include "events/race/race_config.h"
#include "events/race/race_info.h"

namespace zv {

class IRaceEventDataRepository;
class RaceEventDataRepository;
class RaceOpponents;
enum class RaceUserStatus : int;

/// A race against simulated opponents to win a number of levels first. A season is a chain of stages; a stage ends
/// when the player reaches the finish, or when bots have taken every rewarded place. Bots move only while the game
/// runs. Stages count from 0 and ranks from 1, a rank of 0 being none.
class RaceEventService : public ScheduleEventService, public ILevelEndListener {
 public:
  // Stages.

  /// Starts the first stage, the next one, or a lost one again, with new opponents. False when there is none to start.
  bool StartOrAdvanceStage();
  void StartFirstStage();
  /// Nothing when no stage follows.
  void GoToNextStage();
  void ResetStage(int stage);
  void HandleResultAfterEndLevel(EndGameStatus status) override;
  /// Steps forward without a level and without analytics. False unless a stage is under way.
  bool CheatAddToken(int amount);

  StageState GetCurrentStageState() const;
  /// -1 when none follows.
  int GetNextStageIndex(int completedStage) const;
  /// Of the current stage; out of reach when that is not configured.
  int GetStageLevelRequire() const;
  /// -1 for a stage that is not configured.
  int GetLevelRequireForStage(int stage) const;
  /// The player has finished, and has nothing left to claim.
  bool IsStageCleared() const;

  // Ranks.

  int RacerCount() const;
  int GetCurrentPlayerRank() const { return GetRacerRank(kPlayer); }
  /// How many places the stage rewards.
  int GetStageTopRank(int stage) const;
  int GetCurrentStageTopRank() const;

  // Rewards.

  /// Grants the reward of the player's place and shows it, if it is still to be had.
  bool TryClaimReward();
  /// Grants, without showing it, what the last season left unclaimed; only until this season's first stage starts.
  std::optional<std::vector<ResourceItem>> TryClaimRewardLastEvent();

  RaceRewardInfo GetRewardInfo() const;
  std::optional<std::vector<ResourceItem>> GetStageRewardsByRank(int stage, int rank) const;
  /// What the winner of a stage gets; empty when the stage rewards nobody.
  std::vector<ResourceItem> GetStageRewardFirst(int stage) const;
  bool PlayerHasReward() const;
  bool HasUnclaimedReward() const;
  bool IsClaimedReward() const;

  // For the lobby and the screens.

  /// This season's banner is still to be shown. It does not ask whether the race is open.
  bool CanShowPopup() const;
  void ShowPopup();
  bool CanShowTutorial() const;
  bool IsBannerNextStage() const;
  RaceBannerInfo GetBannerInfo() const;

  RaceLobbyState GetLobbyState() const;
  RaceLobbyInfo GetLobbyInfo() const;
  RaceLobbyLastState GetLobbyLastState() const;
  /// Steps that the lobby has not shown yet.
  int PendingLobbyProgress() const;
  bool HasShowFlyReward() const;
  void SaveLobbyProgressSnapshot();

  /// Counts as shown: the next call starts from where this one ends.
  RaceInfo GetRaceDisplayInfo();

 protected:
  // What tells one race from the other.

  /// The resource that a won level brings the race.
  virtual ResourceType ResourceTypeToken() const = 0;
  virtual RaceEventDataRepository& ResolvePlayerData() const = 0;
  /// Runs once, at the start.
  virtual RaceRemoteData ResolveConfig() const = 0;
  /// Where the rewards are said to come from.
  virtual std::string_view EarnSourceName() const = 0;
  /// Starts the race's log lines.
  virtual std::string_view LogPrefix() const = 0;

  virtual void TrackEventStart() const = 0;
  /// At every win that counts.
  virtual void TrackEventUpdate() const {}
  virtual void TrackStageEnd() const = 0;
  virtual void TrackEventEnd() const = 0;

  virtual void PublishEventStarted() const = 0;
  virtual void PublishEventEnded() const = 0;
  virtual void PublishCompletedAllStage() const = 0;

  /// The remote record when there is one, else the packaged configuration, else none: the race is then switched off
  /// for this session. `name` names the race in the log.
  RaceRemoteData ChooseConfig(std::optional<RaceRemoteData> remote, const RaceConfigData* local,
                              std::string_view name) const;

  /// The record, as the race reads it.
  const IRaceEventDataRepository& Data() const;
  /// The race is open, and a stage has started and is not over.
  bool IsRacing() const;
  RaceUserStatus UserStatus() const;

 private:
  /// Stands for the player where racers go by their place in the list of bots.
  static constexpr int kPlayer = -1;
  static constexpr float SAVE_INTERVAL_SECONDS = 5;

  void LoadData() final;
  const IEventConfig& EventConfig() const final { return _config; }
  IEventDataRepository& EventData() const final;
  void OnEndEventLastSeason() final { LogEventEnd(); }
  void OnNewSeasonEventStarted(bool previousSeasonRolledOver) final;
  void OnUpdateEvent(float deltaTime) final;
  void OnEventEnded() final;

  void LogEventEnd();

  const RaceStageConfigCsv* FindStage(int stage) const;
  void BeginStage(int stage);
  void FinishIfAtGoal(bool track);
  bool TryFinishStage(bool track);
  void CheckCompletedAllStage() const;

  int GetRacerRank(int racer) const;
  /// The place of the racer who has just reached the finish.
  int GetNextFinishRank() const;
  int CountFinishedRacers() const;

  const std::vector<ResourceItemCsv>* GetRewardCsvByRank(int stage, int rank) const;
  std::optional<std::vector<ResourceItem>> ClaimReward(int eventIndex);

  RaceOpponents Opponents() const;
  void UpdateBots(float deltaTime);
  /// True when it gained a step.
  bool MakeAttempt(RaceBot& bot);

  /// The opponents' names; empty when the asset is not registered.
  RaceBotNameConfigData _botNameConfig;
  RaceRemoteData _config = RaceRemoteData::Disabled();
  float _saveTimer = 0;
  float _savePlayTimer = 0;
};

}  // namespace zv
