/*
 * Looks up and reshapes the pass's configuration, turning the packaged form, where position gives
 * the level, into the remote form, where each row carries its number, and back into a table by
 * level.
 */
#include "seasonal/season_pass/battle_pass_config.h"

#include <algorithm>

namespace zv {

ResourceItem BattlePassLevelData::FirstOf(const std::vector<ResourceItemCsv>& rows) {
  return rows.empty() ? ResourceItem{} : rows.front().ToResourceItem();
}

std::vector<ResourceItem> BattlePassLevelData::ClaimableOf(const std::vector<ResourceItemCsv>& rows) {
  std::vector<ResourceItem> items;
  for (const ResourceItemCsv& row : rows) {
    // A chest_display row only sets how the track looks, so it is not handed out.
    if (row.resourceType != ResourceType::chest_display) items.push_back(row.ToResourceItem());
  }
  return items;
}

int BattlePassRemoteData::GetTokenEarn(DifficultyType difficulty) const {
  const auto row = std::ranges::find(tokenRewards, difficulty, &TokenReward::difficult);
  return row == tokenRewards.end() ? 0 : row->tokenEarn;
}

std::vector<BattlePassLevelData> BattlePassRemoteData::LevelData() const {
  std::vector<BattlePassLevelData> table;
  for (int level = 0; level <= MaxLevel(); ++level) {
    const auto row = std::ranges::find(levelConfigs, level, &BattlePassRewardConfig::level);
    // Three rows with levels 0, 1 and 3, or 0, 1 and 1, both lack level 2 and give an empty table.
    // No rows at all make MaxLevel -1, and the loop does not run.
    if (row == levelConfigs.end()) return {};
    table.push_back(*row);
  }
  return table;
}

BattlePassRemoteData BattlePassConfigData::ToRemoteData() const {
  BattlePassRemoteData data{.battlePassConfig = battlePassConfig, .bonusBankConfig = bonusBankConfig};
  for (const auto& [difficulty, tokens] : difficultTokenRewards) data.tokenRewards.push_back({difficulty, tokens});
  // Numbers the rows from 0 in their listed order, which LevelData relies on.
  for (int level = 0; const BattlePassLevelData& row : levelData) data.levelConfigs.push_back({row, level++});
  return data;
}

}  // namespace zv
