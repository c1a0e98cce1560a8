/*
 * Carries out the changes to the player's pass record, each edited through MutablePlayerData and
 * followed by a single Save. Values that belong together, such as the tokens spent and the level
 * gained for them, change before the same Save. Apart from the start check and the bank's cap
 * little is tested here, so balances and claims are to be checked before the call.
 */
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
  MutablePlayerData().StartEvent(TimeService::CurrentTime());
  Save();
  return true;
}

void BattlePassDataRepository::AddToken(int amount) {
  MutablePlayerData().Token = SaturatingAdd(MutablePlayerData().Token, amount);
  Save();
}

void BattlePassDataRepository::LevelUp(int requiredToken) {
  MutablePlayerData().Token -= requiredToken;
  ++MutablePlayerData().Level;
  Save();
}

void BattlePassDataRepository::AddBonusBankGold(int coins, int tokens, int capacity) {
  MutablePlayerData().Token -= tokens;
  // The last step may be cut short: 200 coins plus 100 under a capacity of 250 leave 250, at the
  // full token price.
  MutablePlayerData().BonusBankGold = std::min(BonusBankGold() + coins, capacity);
  Save();
}

void BattlePassDataRepository::ResetBonusBankGold() {
  MutablePlayerData().BonusBankGold = 0;
  Save();
}

void BattlePassDataRepository::SetCollectGoldEndEvent() {
  // With the flag cleared, IsOpenEvent reads false and the season counts as settled.
  MutablePlayerData().NeedCollectGoldEndEvent = false;
  Save();
}

void BattlePassDataRepository::ClaimNormalReward(int level) {
  MutablePlayerData().NormalRewardsClaimed.push_back(level);
  Save();
}

void BattlePassDataRepository::ClaimPremiumReward(int level) {
  MutablePlayerData().PremiumRewardsClaimed.push_back(level);
  Save();
}

void BattlePassDataRepository::PurchasePremiumPass() {
  MutablePlayerData().PurchasedPremium = true;
  Save();
}

void BattlePassDataRepository::SetShowTutorial(bool shown) {
  MutablePlayerData().IsShowTut = shown;
  Save();
}

}  // namespace zv
