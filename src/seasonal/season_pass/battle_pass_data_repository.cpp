#include "seasonal/season_pass/battle_pass_data_repository.h"

#include <algorithm>

#include "core/time/time_service.h"
#include "engine/base/saturating_add.h"
#include "events/framework/event_utils.h"

namespace zv {

bool BattlePassDataRepository::Holds(const std::vector<int>& claimed, int level) {
  return std::ranges::find(claimed, level) != claimed.end();
}

bool BattlePassDataRepository::TryStartEvent(int duration, int nextLoopDuration) {
  if (!EventUtils::CanStartEvent(TimeStartEvent(), duration, nextLoopDuration)) return false;
  PlayerData().StartEvent(TimeService::CurrentTime());
  Save();
  return true;
}

void BattlePassDataRepository::AddToken(int amount) {
  PlayerData().Token = SaturatingAdd(PlayerData().Token, amount);
  Save();
}

void BattlePassDataRepository::LevelUp(int requiredToken) {
  PlayerData().Token -= requiredToken;
  ++PlayerData().Level;
  Save();
}

void BattlePassDataRepository::AddBonusBankGold(int coins, int tokens, int capacity) {
  PlayerData().Token -= tokens;
  PlayerData().BonusBankGold = std::min(BonusBankGold() + coins, capacity);
  Save();
}

void BattlePassDataRepository::ResetBonusBankGold() {
  PlayerData().BonusBankGold = 0;
  Save();
}

void BattlePassDataRepository::SetCollectGoldEndEvent() {
  PlayerData().NeedCollectGoldEndEvent = false;
  Save();
}

void BattlePassDataRepository::ClaimNormalReward(int level) {
  PlayerData().NormalRewardsClaimed.push_back(level);
  Save();
}

void BattlePassDataRepository::ClaimPremiumReward(int level) {
  PlayerData().PremiumRewardsClaimed.push_back(level);
  Save();
}

void BattlePassDataRepository::PurchasePremiumPass() {
  PlayerData().PurchasedPremium = true;
  Save();
}

void BattlePassDataRepository::SetShowTutorial(bool shown) {
  PlayerData().IsShowTut = shown;
  Save();
}

}  // namespace zv
