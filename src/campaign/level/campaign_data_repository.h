#pragma once

#include "campaign/level/player_campaign_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_campaign" record, saving every change.
class CampaignDataRepository final : public BaseDataRepository<PlayerCampaignCollection> {
 public:
  /// How many won levels are remembered.
  static constexpr std::size_t MAX_SIZE = 20;

  using BaseDataRepository::BaseDataRepository;

  /// The level to play next.
  int CurrentLevel() const { return PlayerData().CurrentLevel; }
  int Attempt() const { return PlayerData().Attempt; }
  int NumberLose() const { return PlayerData().NumberLose; }
  int CurrentLoopLevelId() const { return PlayerData().CurrentLoopLevelId; }
  bool IsRevivedbyAds() const { return PlayerData().IsRevivedbyAds; }
  bool IsRevivedOnce() const { return PlayerData().IsRevivedOnce; }
  const std::optional<std::string>& Version() const { return PlayerData().Version; }
  int Levelgapwithlastversion() const { return PlayerData().Levelgapwithlastversion; }
  int ThemeStartLevel() const { return PlayerData().ThemeStartLevel; }
  const std::deque<int>& LevelPlayed() const { return PlayerData().LevelPlayed; }
  /// The level of the cloud's save as last read; 1 when there is none.
  int CloudCurrentLevel() const;

  void Setversion(std::string version);
  void SetLevelgap(int gap);
  void SetThemeStartLevel(int level);
  void SetReviveOnce(bool revived);
  void SetRevivedbyAds(bool revived);
  void SetCurrentLoopLevelId(int levelId);
  void ResetReviveData();
  void OnLose();
  void IncreaseAttempt();
  /// Does not save.
  void ResetAttempt() { MutablePlayerData().Attempt = 0; }
  /// These two publish `ChangeLevelMessage`.
  void SetLevel(int level);
  void AdvanceLevel();
  void AddLevelPlayed(int levelId);
};

}  // namespace zv
