#pragma once

#include "events/race/race_config.h"

namespace zv {

/// How a race's bots are drawn and how fast they are, for a player at one campaign level. It borrows the configuration.
class RaceOpponents {
 public:
  /// No configuration gets a larger field than this, so that a stray remote number cannot fill the memory with bots.
  static constexpr int kMaxBots = 99;

  RaceOpponents(const IRaceEventConfig& config, int campaignLevel) : _config(config), _campaignLevel(campaignLevel) {}

  /// A field on the starting line, with no name twice while the names last, each bot's first wait drawn for a player
  /// at `playerProgress`.
  std::vector<RaceBot> CreateBotsForStage(const RaceStageConfigCsv& stage, int playerProgress,
                                          const std::vector<std::string>& names) const;

  RaceBotSpeedType GetBotMode(int playerProgress, int botProgress) const;
  /// All zero when there is no such row.
  RaceBotSpeedConfigCsv GetSpeedConfig(RaceBotType type, RaceBotSpeedType mode) const;
  float GetLevelCoefficient() const;
  /// Seconds to a bot's next attempt.
  float RollCompleteTime(const RaceBotSpeedConfigCsv& speed) const;
  float GetBotCompletionTime(const RaceBot& bot, int playerProgress, int botProgress) const;

 private:
  std::vector<RaceBot> GenerateBots(const RaceStageConfigCsv& stage) const;
  static void AddBots(std::vector<RaceBot>& bots, RaceBotType type, int count);
  /// Whole shuffled copies of the names, at least `count` of them; none without names.
  static std::vector<std::string> BuildShuffledNamePool(const std::vector<std::string>& names, std::size_t count);
  void AssignBotIdentities(std::vector<RaceBot>& bots, const std::vector<std::string>& names) const;

  const IRaceEventConfig& _config;
  int _campaignLevel;
};

}  // namespace zv
