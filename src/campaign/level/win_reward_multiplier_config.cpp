/*
 * Finds the factor for a token's win reward, which is 1 unless both the token and the difficulty
 * qualify.
 */
#include "campaign/level/win_reward_multiplier_config.h"

#include <algorithm>

namespace zv {

int WinRewardMultiplierConfigCsv::GetMultiplier(DifficultyType difficulty, ResourceType token) const {
  if (std::ranges::find(multiplyTokens, token) == multiplyTokens.end()) return 1;
  // A multiplier left at 0 pays the plain reward, not nothing.
  if (difficulty == DifficultyType::extreme) return std::max(1, extremeMultiplier);
  if (difficulty == DifficultyType::hard) return std::max(1, hardMultiplier);
  return 1;
}

}  // namespace zv
