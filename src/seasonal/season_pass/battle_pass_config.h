#pragma once

#include <string>
#include <vector>

#include "core/helpers/serializable_dictionary.h"
#include "core/types/difficulty_type.h"
#include "core/types/resource_item.h"

namespace zv {

struct BattlePassConfig {
  /// The name of a `GameProductId`.
  std::string premiumProductId;
  /// Seconds that a season lasts, and from its end until the next may start.
  int duration = 0;
  int nextLoopDuration = 0;
  /// Negative for a pass that is switched off.
  int levelUnlock = 0;

  static constexpr auto Fields = std::tuple{Field{"premiumProductId", &BattlePassConfig::premiumProductId},
                                            Field{"duration", &BattlePassConfig::duration}.AtLeast(1),
                                            Field{"nextLoopDuration", &BattlePassConfig::nextLoopDuration}.AtLeast(0),
                                            Field{"levelUnlock", &BattlePassConfig::levelUnlock}};
};

struct TokenReward {
  DifficultyType difficult = DifficultyType::normal;
  /// Before the win multiplier.
  int tokenEarn = 0;

  static constexpr auto Fields =
      std::tuple{Field{"difficult", &TokenReward::difficult}, Field{"tokenEarn", &TokenReward::tokenEarn}.AtLeast(0)};
};

/// Past the last level, every `tokenRequired` tokens save `goldEarn` coins, up to `maxGoldEarn`.
struct BonusBankConfig {
  int tokenRequired = 0;
  int goldEarn = 0;
  int maxGoldEarn = 0;

  static constexpr auto Fields = std::tuple{Field{"tokenRequired", &BonusBankConfig::tokenRequired}.AtLeast(0),
                                            Field{"goldEarn", &BonusBankConfig::goldEarn}.AtLeast(0),
                                            Field{"maxGoldEarn", &BonusBankConfig::maxGoldEarn}.AtLeast(0)};
};

/// One level of the pass. A track whose first row is a `chest_display` shows as that chest, holding the other rows.
struct BattlePassLevelData {
  /// To rise from the level before.
  int requiredToken = 0;
  std::vector<ResourceItemCsv> normalRewards;
  std::vector<ResourceItemCsv> premiumRewards;

  /// All zeros for an empty track.
  ResourceItem GetFirstNormalRewardItem() const { return FirstOf(normalRewards); }
  ResourceItem GetFirstPremiumRewardItem() const { return FirstOf(premiumRewards); }
  /// Without chests.
  std::vector<ResourceItem> GetClaimNormalRewardItems() const { return ClaimableOf(normalRewards); }
  std::vector<ResourceItem> GetClaimPremiumRewardItems() const { return ClaimableOf(premiumRewards); }

  // The rewards' numbered columns are those of the authored level table, whose rows are `BattlePassRewardConfig`.
  static constexpr auto Fields = std::tuple{
      Field{"requiredToken", &BattlePassLevelData::requiredToken}.AtLeast(0),
      Field{"normalRewards", &BattlePassLevelData::normalRewards}.Sheet(csv::CsvColumnFormatAttribute("normal_{0}")),
      Field{"premiumRewards", &BattlePassLevelData::premiumRewards}.Sheet(
          csv::CsvColumnFormatAttribute("premium_{0}"))};

 private:
  static ResourceItem FirstOf(const std::vector<ResourceItemCsv>& rows);
  static std::vector<ResourceItem> ClaimableOf(const std::vector<ResourceItemCsv>& rows);
};

/// A level as the remote record lists it, in any order.
struct BattlePassRewardConfig : BattlePassLevelData {
  int level = 0;

  static constexpr auto Fields =
      FieldsOver<BattlePassLevelData>(Field{"level", &BattlePassRewardConfig::level}.AtLeast(0));
};

/// The configuration that the pass runs on, and its remote record.
struct BattlePassRemoteData {
  BattlePassConfig battlePassConfig;
  std::vector<TokenReward> tokenRewards;
  std::vector<BattlePassRewardConfig> levelConfigs;
  BonusBankConfig bonusBankConfig;

  int EventDuration() const { return battlePassConfig.duration; }
  int NextLoopDuration() const { return battlePassConfig.nextLoopDuration; }
  int LevelUnlock() const { return battlePassConfig.levelUnlock; }
  int MaxLevel() const { return static_cast<int>(levelConfigs.size()) - 1; }
  /// 0 for a difficulty without a row.
  int GetTokenEarn(DifficultyType difficulty) const;
  /// The rows by level. Empty unless they carry the levels 0 to `MaxLevel`, each once.
  std::vector<BattlePassLevelData> LevelData() const;

  static constexpr auto Fields = std::tuple{Field{"battlePassConfig", &BattlePassRemoteData::battlePassConfig},
                                            Field{"tokenRewards", &BattlePassRemoteData::tokenRewards},
                                            Field{"levelConfigs", &BattlePassRemoteData::levelConfigs},
                                            Field{"bonusBankConfig", &BattlePassRemoteData::bonusBankConfig}};
};

/// The packaged configuration of the pass.
struct BattlePassConfigData {
  static constexpr std::string_view kAssetKey = "BattlePass.Config.BattlePassConfigData";

  BattlePassConfig battlePassConfig;
  SerializableDictionary<DifficultyType, int> difficultTokenRewards;
  /// By level.
  std::vector<BattlePassLevelData> levelData;
  BonusBankConfig bonusBankConfig;

  BattlePassRemoteData ToRemoteData() const;

  static constexpr auto Fields =
      std::tuple{Field{"battlePassConfig", &BattlePassConfigData::battlePassConfig},
                 Field{"difficultTokenRewards", &BattlePassConfigData::difficultTokenRewards},
                 Field{"levelData", &BattlePassConfigData::levelData},
                 Field{"bonusBankConfig", &BattlePassConfigData::bonusBankConfig}};
};

}  // namespace zv
