#pragma once

#include <vector>

#include "playerdata/records/base_player_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// The player's season pass.
struct BattlePassCollection : BasePlayerComponent {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_BATTLE_PASS;

  DateTime TimeStartEvent;
  int Level = 0;
  /// Held towards the next level, or the next step of the bonus bank.
  int Token = 0;
  bool PurchasedPremium = false;
  std::vector<int> NormalRewardsClaimed;
  std::vector<int> PremiumRewardsClaimed;
  int BonusBankGold = 0;
  bool IsShowTut = false;
  bool IsUnlockEvent = false;
  /// A season has started and is not settled yet.
  bool NeedCollectGoldEndEvent = false;

  /// Forgets the last season, but not the tutorial.
  void StartEvent(DateTime start) {
    TimeStartEvent = start;
    Level = 0;
    Token = 0;
    PurchasedPremium = false;
    NormalRewardsClaimed.clear();
    PremiumRewardsClaimed.clear();
    BonusBankGold = 0;
    IsUnlockEvent = true;
    NeedCollectGoldEndEvent = true;
  }

  static constexpr auto Fields = FieldsOver<BasePlayerComponent>(
      Field{"TimeStartEvent", &BattlePassCollection::TimeStartEvent}.Cloud(),
      Field{"Level", &BattlePassCollection::Level}.Cloud(), Field{"Token", &BattlePassCollection::Token}.Cloud(),
      Field{"PurchasedPremium", &BattlePassCollection::PurchasedPremium}.Cloud(),
      Field{"NormalRewardsClaimed", &BattlePassCollection::NormalRewardsClaimed}.Cloud(),
      Field{"PremiumRewardsClaimed", &BattlePassCollection::PremiumRewardsClaimed}.Cloud(),
      Field{"BonusBankGold", &BattlePassCollection::BonusBankGold}.Cloud(),
      Field{"IsShowTut", &BattlePassCollection::IsShowTut}.Cloud(),
      Field{"IsUnlockEvent", &BattlePassCollection::IsUnlockEvent}.Cloud(),
      Field{"NeedCollectGoldEndEvent", &BattlePassCollection::NeedCollectGoldEndEvent}.Cloud());
};

}  // namespace zv
