#pragma once

#include "campaign/level/game_state.h"
#include "campaign/resources/resource_item.h"
#include "commerce/shop/product_position.h"
#include "events/framework/event_unlock.h"
#include "playerdata/services/base_service.h"
#include "seasonal/season_pass/zaziv_odad_last_state.h"

namespace zv {

struct ModalBattlePassPurchaseData {
  std::function<void()> onPurchase;
  std::string price;
};

/// The season pass.
class BattlePassService final : public BaseService, public IEventUnlock {
 public:
  // TODO(seasonal): the service itself.
  bool HasRecord() const { return false; }
  bool IsPurchasedPremium() const { return false; }
  void OnPurchasePremiumPass() {}
  ModalBattlePassPurchaseData GetModalPurchaseData() { return {}; }
  ProductPosition CurrentPremiumPassPosition = ProductPosition::none;
  void HandleResultAfterEndLevel(EndGameStatus) {}
  int LevelUnlock() const override { return -1; }
  bool IsUnlock() const override { return false; }
  bool IsOpenEvent() const { return false; }
  bool IsEventTimeEnd() const { return false; }
  void UpdateLastState() {}
  void SetCollectGoldEndEvent() {}
  void CheckOpenEvent() {}
  std::vector<ResourceItem> ClaimRewardsLastSeason() { return {}; }
  std::optional<int> ClaimBonusBankGoldLastSeason() { return {}; }
  bool IsShowFlyReward = false;
  ZazivOdadLastState LastState;
};

}  // namespace zv
