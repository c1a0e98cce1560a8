#pragma once

#include <string>
#include <vector>

#include "campaign/resources/resource_item.h"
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

  static constexpr auto Fields =
      std::tuple{Field{"levelUnlock", &RaceCommonConfigCsv::levelUnlock},
                 Field{"duration", &RaceCommonConfigCsv::duration}.AtLeast(1),
                 Field{"interval", &RaceCommonConfigCsv::interval}.AtLeast(0),
                 Field{"botPerStage", &RaceCommonConfigCsv::botPerStage}.AtLeast(0),
                 Field{"leadLevelThreshold", &RaceCommonConfigCsv::leadLevelThreshold}.AtLeast(0),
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

  static constexpr auto Fields = std::tuple{Field{"levelRequire", &RaceStageConfigCsv::levelRequire}.AtLeast(0),
                                            Field{"rewardFirst", &RaceStageConfigCsv::rewardFirst},
                                            Field{"rewardSecond", &RaceStageConfigCsv::rewardSecond},
                                            Field{"rewardThird", &RaceStageConfigCsv::rewardThird},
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

/// The configuration that a race runs on, and its remote record.
struct RaceRemoteData : RaceTables, IEventConfig {
  RaceCommonConfigCsv commonConfigData;

  static RaceRemoteData Disabled() {
    RaceRemoteData data;
    data.commonConfigData.levelUnlock = -1;
    return data;
  }

  int LevelUnlock() const override { return commonConfigData.levelUnlock; }
  int EventDuration() const override { return commonConfigData.duration; }
  int Interval() const override { return commonConfigData.interval; }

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

struct RaceBotNameConfigData {
  static constexpr std::string_view kAssetKey = "RaceEvent.Data.RaceBotNameConfigData";

  std::vector<std::string> botNames;

  static constexpr auto Fields = std::tuple{Field{"botNames", &RaceBotNameConfigData::botNames}};
};

}  // namespace zv
