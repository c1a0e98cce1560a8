#pragma once

#include <string>
#include <vector>

#include "core/types/resource_item.h"
#include "events/framework/event_config.h"
#include "events/race/race_bot.h"

namespace zv {

/// A bot hurries while the player leads it, and dawdles while it leads the player.
ZV_ENUM(RaceBotSpeedType, normal, fast, slow);

struct RaceCommonConfigCsv {
  /// Negative for a race that is switched off.
  int levelUnlock = 0;
  /// Seconds. Only a season from before the schedule goes by them.
  int duration = 0;
  int interval = 0;
  int botPerStage = 0;
  /// The lead that changes a bot's `RaceBotSpeedType`.
  int leadLevelThreshold = 0;
  /// The last stage repeats.
  bool isLoop = false;
  int avatarCount = 0;

  static constexpr auto Fields = std::tuple{Field{"levelUnlock", &RaceCommonConfigCsv::levelUnlock},
                                            Field{"duration", &RaceCommonConfigCsv::duration}.AtLeast(1),
                                            Field{"interval", &RaceCommonConfigCsv::interval}.AtLeast(0),
                                            Field{"botPerStage", &RaceCommonConfigCsv::botPerStage}.AtLeast(0),
                                            Field{"leadLevelThreshold", &RaceCommonConfigCsv::leadLevelThreshold},
                                            Field{"isLoop", &RaceCommonConfigCsv::isLoop},
                                            Field{"avatarCount", &RaceCommonConfigCsv::avatarCount}.AtLeast(0)};
};

struct RaceStageConfigCsv {
  /// Steps to the finish.
  int levelRequire = 0;
  std::vector<ResourceItemCsv> rewardFirst;
  std::vector<ResourceItemCsv> rewardSecond;
  std::vector<ResourceItemCsv> rewardThird;
  /// How many bots are of the first two types; the third fills the field.
  int bot1MinCount = 0;
  int bot1MaxCount = 0;
  int bot2MinCount = 0;
  int bot2MaxCount = 0;

  static constexpr auto Fields = std::tuple{
      Field{"levelRequire", &RaceStageConfigCsv::levelRequire}.AtLeast(0),
      Field{"rewardFirst", &RaceStageConfigCsv::rewardFirst}.Sheet(csv::CsvColumnFormatAttribute("r1_{0}")),
      Field{"rewardSecond", &RaceStageConfigCsv::rewardSecond}.Sheet(csv::CsvColumnFormatAttribute("r2_{0}")),
      Field{"rewardThird", &RaceStageConfigCsv::rewardThird}.Sheet(csv::CsvColumnFormatAttribute("r3_{0}")),
      Field{"bot1MinCount", &RaceStageConfigCsv::bot1MinCount}.AtLeast(0),
      Field{"bot1MaxCount", &RaceStageConfigCsv::bot1MaxCount}.AtLeast(0),
      Field{"bot2MinCount", &RaceStageConfigCsv::bot2MinCount}.AtLeast(0),
      Field{"bot2MaxCount", &RaceStageConfigCsv::bot2MaxCount}.AtLeast(0)};
};

struct RaceBotSpeedConfigCsv {
  RaceBotSpeedType speedType = RaceBotSpeedType::normal;
  /// The chance that an attempt gains a step.
  float winRate = 0;
  /// Seconds between two attempts.
  float minTime = 0;
  float maxTime = 0;

  static constexpr auto Fields = std::tuple{Field{"speedType", &RaceBotSpeedConfigCsv::speedType},
                                            Field{"winRate", &RaceBotSpeedConfigCsv::winRate}.Within(0, 1),
                                            Field{"minTime", &RaceBotSpeedConfigCsv::minTime}.AtLeast(0),
                                            Field{"maxTime", &RaceBotSpeedConfigCsv::maxTime}.AtLeast(0)};
};

struct RaceBotConfigCsv {
  RaceBotType botType = RaceBotType::bot_1;
  std::vector<RaceBotSpeedConfigCsv> speedConfigs;

  static constexpr auto Fields =
      std::tuple{Field{"botType", &RaceBotConfigCsv::botType}, Field{"speedConfigs", &RaceBotConfigCsv::speedConfigs}};
};

/// Stretches the bots' times where the campaign's levels take longer.
struct RaceLevelCoefficientCsv {
  int minLevel = 0;
  /// Negative for no upper bound.
  int maxLevel = 0;
  float coefficient = 0;

  static constexpr auto Fields = std::tuple{Field{"minLevel", &RaceLevelCoefficientCsv::minLevel},
                                            Field{"maxLevel", &RaceLevelCoefficientCsv::maxLevel},
                                            Field{"coefficient", &RaceLevelCoefficientCsv::coefficient}.AtLeast(0)};
};

/// What the packaged and the remote configuration of a race hold alike.
struct RaceTables {
  std::vector<RaceStageConfigCsv> stageConfigs;
  std::vector<RaceBotConfigCsv> botConfigs;
  std::vector<RaceLevelCoefficientCsv> levelCoefficients;

  static constexpr auto Fields =
      std::tuple{Field{"stageConfigs", &RaceTables::stageConfigs}, Field{"botConfigs", &RaceTables::botConfigs},
                 Field{"levelCoefficients", &RaceTables::levelCoefficients}};
};

/// What a race's stages and opponents run on.
class IRaceEventConfig {
 public:
  virtual ~IRaceEventConfig() = default;
  virtual const std::vector<RaceStageConfigCsv>& StageConfigs() const = 0;
  virtual const std::vector<RaceBotConfigCsv>& BotConfigs() const = 0;
  virtual const std::vector<RaceLevelCoefficientCsv>& LevelCoefficients() const = 0;
  virtual int BotPerStage() const = 0;
  /// The lead that changes a bot's `RaceBotSpeedType`.
  virtual int LeadLevelThreshold() const = 0;
  /// The last stage repeats.
  virtual bool IsLoop() const = 0;
  virtual int AvatarCount() const = 0;
};

/// The configuration that a race runs on, in the shape of its remote record.
struct RaceRemoteData : RaceTables, IEventConfig, IRaceEventConfig {
  RaceCommonConfigCsv commonConfigData;

  /// Switched off, for a race without any configuration.
  static RaceRemoteData Disabled() {
    RaceRemoteData data;
    data.commonConfigData.levelUnlock = -1;
    return data;
  }

  int LevelUnlock() const override { return commonConfigData.levelUnlock; }
  int EventDuration() const override { return commonConfigData.duration; }
  int Interval() const override { return commonConfigData.interval; }

  const std::vector<RaceStageConfigCsv>& StageConfigs() const override { return stageConfigs; }
  const std::vector<RaceBotConfigCsv>& BotConfigs() const override { return botConfigs; }
  const std::vector<RaceLevelCoefficientCsv>& LevelCoefficients() const override { return levelCoefficients; }
  int BotPerStage() const override { return commonConfigData.botPerStage; }
  int LeadLevelThreshold() const override { return commonConfigData.leadLevelThreshold; }
  bool IsLoop() const override { return commonConfigData.isLoop; }
  int AvatarCount() const override { return commonConfigData.avatarCount; }

  static constexpr auto Fields = FieldsOver<RaceTables>(Field{"commonConfigData", &RaceRemoteData::commonConfigData});
};

/// The packaged configuration of a race.
struct RaceConfigData : RaceTables {
  /// A table of one row.
  std::vector<RaceCommonConfigCsv> commonConfigData;

  RaceRemoteData ToRemoteData() const {
    RaceRemoteData data;
    static_cast<RaceTables&>(data) = *this;
    data.commonConfigData = commonConfigData.at(0);
    return data;
  }

  static constexpr auto Fields = FieldsOver<RaceTables>(Field{"commonConfigData", &RaceConfigData::commonConfigData});
};

struct RaceBotNameCsv {
  std::string botName;

  static constexpr auto Fields = std::tuple{Field{"botName", &RaceBotNameCsv::botName}};
};

/// The names that a race's opponents are given.
struct RaceBotNameConfigData {
  static constexpr std::string_view kAssetKey = "RaceEvent.Data.RaceBotNameConfigData";

  /// The rows as the table holds them.
  std::vector<RaceBotNameCsv> _botNames;
  std::vector<std::string> botNames;

  void OnLoaded() {
    botNames.clear();
    for (const RaceBotNameCsv& row : _botNames) botNames.push_back(row.botName);
  }

  static constexpr auto Fields = std::tuple{Field{"_botNames", &RaceBotNameConfigData::_botNames}};
};

}  // namespace zv
