#pragma once

#include <string>
#include <vector>

#include "core/types/difficulty_type.h"
#include "core/types/resource_item.h"
#include "events/framework/event_config.h"
#include "events/framework/old_user_unlock_rule.h"

namespace zv {

struct HalloweenCommonConfigCsv {
  /// Negative for an event that is switched off.
  int levelUnlock = 0;
  /// Seconds. Only a season from before the schedule goes by them.
  int duration = 0;
  int interval = 0;
  /// The gap of the `OldUserUnlockRule`; 0 or less switches it off.
  int levelUnlockOldUser = 0;
  int hardDuster = 0;
  int extremeDuster = 0;
  /// Granted to everybody while a season runs; 0 or less for none.
  int openAvatarId = 0;
  int startDuster = 0;

  static constexpr auto Fields = std::tuple{Field{"levelUnlock", &HalloweenCommonConfigCsv::levelUnlock},
                                            Field{"duration", &HalloweenCommonConfigCsv::duration}.AtLeast(1),
                                            Field{"interval", &HalloweenCommonConfigCsv::interval}.AtLeast(0),
                                            Field{"levelUnlockOldUser", &HalloweenCommonConfigCsv::levelUnlockOldUser},
                                            Field{"hardDuster", &HalloweenCommonConfigCsv::hardDuster}.AtLeast(0),
                                            Field{"extremeDuster", &HalloweenCommonConfigCsv::extremeDuster}.AtLeast(0),
                                            Field{"openAvatarId", &HalloweenCommonConfigCsv::openAvatarId},
                                            Field{"startDuster", &HalloweenCommonConfigCsv::startDuster}};
};

/// One candy of a stage. Angles are in degrees, multiples of 90.
struct HalloweenItemCsv {
  std::string id;
  /// Its top left cell.
  int x = 0;
  int y = 0;
  int rotation = 0;
  /// Its centre in the candy bubble, as fractions from the bubble's top left corner.
  float bubbleX = 0;
  float bubbleY = 0;
  int bubbleRotation = 0;

  static constexpr auto Fields = std::tuple{Field{"id", &HalloweenItemCsv::id},
                                            Field{"x", &HalloweenItemCsv::x}.AtLeast(0),
                                            Field{"y", &HalloweenItemCsv::y}.AtLeast(0),
                                            Field{"rotation", &HalloweenItemCsv::rotation},
                                            Field{"bubbleX", &HalloweenItemCsv::bubbleX},
                                            Field{"bubbleY", &HalloweenItemCsv::bubbleY},
                                            Field{"bubbleRotation", &HalloweenItemCsv::bubbleRotation}};
};

struct HalloweenStageConfigCsv {
  /// For logs only: a stage is numbered by its place in the list.
  int stage = 0;
  int boardWidth = 0;
  int boardHeight = 0;
  /// The edge of a cell in the candy bubble, as a fraction of the bubble's height.
  float bubbleCellSize = 0;
  std::string character;
  std::vector<HalloweenItemCsv> items;
  std::vector<ResourceItemCsv> reward;

  static constexpr auto Fields =
      std::tuple{Field{"stage", &HalloweenStageConfigCsv::stage},
                 Field{"boardWidth", &HalloweenStageConfigCsv::boardWidth}.AtLeast(0),
                 Field{"boardHeight", &HalloweenStageConfigCsv::boardHeight}.AtLeast(0),
                 Field{"bubbleCellSize", &HalloweenStageConfigCsv::bubbleCellSize},
                 Field{"character", &HalloweenStageConfigCsv::character},
                 Field{"items", &HalloweenStageConfigCsv::items}.Sheet(csv::CsvColumnFormatAttribute("item_{0}")),
                 Field{"reward", &HalloweenStageConfigCsv::reward}};
};

/// The configuration that the event runs on, and its remote record.
struct HalloweenRemoteData : IEventConfig, IOldUserUnlockConfig {
  HalloweenCommonConfigCsv commonConfigData;
  std::vector<HalloweenStageConfigCsv> stageConfigs;

  static HalloweenRemoteData Disabled() {
    HalloweenRemoteData data;
    data.commonConfigData.levelUnlock = -1;
    return data;
  }

  int LevelUnlock() const override { return commonConfigData.levelUnlock; }
  int EventDuration() const override { return commonConfigData.duration; }
  int Interval() const override { return commonConfigData.interval; }
  int LevelUnlockOldUser() const override { return commonConfigData.levelUnlockOldUser; }
  int StageCount() const { return static_cast<int>(stageConfigs.size()); }

  static constexpr auto Fields = std::tuple{Field{"commonConfigData", &HalloweenRemoteData::commonConfigData},
                                            Field{"stageConfigs", &HalloweenRemoteData::stageConfigs}};
};

/// The packaged configuration.
struct HalloweenConfigData {
  /// Only the first row counts; without one the event is off.
  std::vector<HalloweenCommonConfigCsv> commonConfigData;
  std::vector<HalloweenStageConfigCsv> stageConfigs;

  static constexpr std::string_view kAssetKey = "Halloween.Data.HalloweenConfigData";

  HalloweenRemoteData ToRemoteData() const {
    HalloweenRemoteData data = HalloweenRemoteData::Disabled();
    if (!commonConfigData.empty()) data.commonConfigData = commonConfigData.front();
    data.stageConfigs = stageConfigs;
    return data;
  }

  static constexpr auto Fields = std::tuple{Field{"commonConfigData", &HalloweenConfigData::commonConfigData},
                                            Field{"stageConfigs", &HalloweenConfigData::stageConfigs}};
};

class HalloweenDropRule {
 public:
  /// What a win pays, before any multiplier.
  static int GetDusterCount(const HalloweenCommonConfigCsv& common, DifficultyType difficulty) {
    if (difficulty == DifficultyType::hard) return common.hardDuster;
    return difficulty == DifficultyType::extreme ? common.extremeDuster : 0;
  }
};

}  // namespace zv
