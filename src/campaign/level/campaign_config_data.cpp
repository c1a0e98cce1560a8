/*
 * Looks up a level's difficulty in the table, or past its end in a repeating cycle.
 */
#include "campaign/level/campaign_config_data.h"

#include <algorithm>

namespace zv {

DifficultyType CampaignConfigData::GetDifficultyForDisplay(int level, int maxLevel) const {
  if (maxLevel == -1) maxLevel = TotalLevel();
  if (level <= maxLevel) {
    const LevelInfo* row = levelInfoDict.Find(level);
    return row ? row->difficulty : DifficultyType::normal;
  }
  if (loopLevelData.empty()) return DifficultyType::normal;
  // The first level past the table takes entry 0: with a maximum of 100 and a cycle of 5, level
  // 107 gives 6 % 5, entry 1. The check above keeps the divisor from being zero.
  return loopLevelData[static_cast<std::size_t>(level - maxLevel - 1) % loopLevelData.size()];
}

}  // namespace zv
