#pragma once

#include <string_view>
#include <vector>

#include "core/types/difficulty_type.h"
#include "engine/serial/field.h"
#include "engine/values/ordered_map.h"

namespace zv {

struct LevelInfo {
  int level = 0;
  DifficultyType difficulty = DifficultyType::normal;

  bool operator==(const LevelInfo&) const = default;

  static constexpr auto Fields =
      std::tuple{Field{"level", &LevelInfo::level}, Field{"difficulty", &LevelInfo::difficulty}};
};

struct GameplayConfig {
  /// A win offers its coins doubled from this level on.
  int bonusCoinRewardUnlockLevel = 0;

  static constexpr auto Fields =
      std::tuple{Field{"bonusCoinRewardUnlockLevel", &GameplayConfig::bonusCoinRewardUnlockLevel}};
};

/// The designed levels, and the rhythm of those that follow them.
struct CampaignConfigData {
  static constexpr std::string_view kAssetKey = "Campaign.Model.DataCsv.CampaignConfigData";

  /// One row for each designed level, by its id.
  OrderedMap<int, LevelInfo> levelInfoDict;
  /// The cycle of difficulties past the last designed level.
  std::vector<DifficultyType> loopLevelData;
  GameplayConfig gamePlayConfig;

  int TotalLevel() const { return static_cast<int>(levelInfoDict.size()); }
  /// From the table up to `maxLevel` (-1 for `TotalLevel`), and from the cycle beyond it. `normal` where they are
  /// silent.
  DifficultyType GetDifficultyForDisplay(int level, int maxLevel = -1) const;

  static constexpr auto Fields = std::tuple{Field{"levelInfoDict", &CampaignConfigData::levelInfoDict},
                                            Field{"loopLevelData", &CampaignConfigData::loopLevelData},
                                            Field{"gamePlayConfig", &CampaignConfigData::gamePlayConfig}};
};

}  // namespace zv
