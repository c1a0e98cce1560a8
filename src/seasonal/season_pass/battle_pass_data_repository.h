/*
 * Gives the pass service typed access to one player record: const getters read it, and the other
 * methods change it and save. Claimed levels are kept in one list per track, and a reward counts
 * as claimed once its level is in that list. Whether a claim is allowed is decided by the caller.
 */
#pragma once

#include "playerdata/records/base_data_repository.h"
#include "seasonal/season_pass/battle_pass_collection.h"

namespace zv {

/// Reads and changes the "player_battle_pass" record, saving every change.
class BattlePassDataRepository final : public BaseDataRepository<BattlePassCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;

  DateTime TimeStartEvent() const { return PlayerData().TimeStartEvent; }
  int Level() const { return PlayerData().Level; }
  int Token() const { return PlayerData().Token; }
  bool IsPurchasedPremium() const { return PlayerData().PurchasedPremium; }
  int BonusBankGold() const { return PlayerData().BonusBankGold; }
  bool IsShowTutorial() const { return PlayerData().IsShowTut; }
  bool IsUnlockEvent() const { return PlayerData().IsUnlockEvent; }
  // Stays true after the season's time has run out, until SetCollectGoldEndEvent clears the flag.
  bool IsOpenEvent() const { return PlayerData().NeedCollectGoldEndEvent; }
  bool HasClaimNormalReward(int level) const { return Holds(PlayerData().NormalRewardsClaimed, level); }
  bool HasClaimPremiumReward(int level) const { return Holds(PlayerData().PremiumRewardsClaimed, level); }

  /// Starts a season now, unless the last one and the pause after it are still running.
  bool TryStartEvent(int duration, int nextLoopDuration);
  void AddToken(int amount);
  // The caller makes sure that at least requiredToken is held; the balance isn't checked.
  void LevelUp(int requiredToken);
  void AddBonusBankGold(int coins, int tokens, int capacity);
  void ResetBonusBankGold();
  void SetCollectGoldEndEvent();
  void ClaimNormalReward(int level);
  void ClaimPremiumReward(int level);
  void PurchasePremiumPass();
  void SetShowTutorial(bool shown);

 private:
  static bool Holds(const std::vector<int>& claimed, int level);
};

}  // namespace zv
