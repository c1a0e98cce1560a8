/*
 * Turns a tap on the button of its own node into the purchase modal, using the data last handed to
 * Initialize, which can be called again whenever the offer changes.
 */
#include "seasonal/season_pass/views/battle_pass_premium_state_ui.h"

#include "engine/ui/button.h"
#include "playerdata/services/player_service.h"
#include "seasonal/season_pass/battle_pass_service.h"
#include "seasonal/season_pass/views/battle_pass_look.h"
#include "seasonal/season_pass/views/modal_battle_pass_purchase.h"

namespace zv {

// It sits on the button that it answers.
void BattlePassPremiumStateUI::Build() {
  _purchasedBtn = Ref(GetNode().Get<Button>());
  if (_purchasedBtn) _purchasedBtn->OnClick.Connect(this, &BattlePassPremiumStateUI::OpenModalPurchase);
}

void BattlePassPremiumStateUI::Initialize(ModalBattlePassPurchaseData purchaseData) {
  _purchaseData = std::move(purchaseData);
}

void BattlePassPremiumStateUI::OpenModalPurchase() {
  // Recorded before the modal opens, so the position is already set when the modal starts.
  PlayerService::BattlePassService().CurrentPremiumPassPosition = ProductPosition::main;
  OpenAbovePass(kViewKey<ModalType::modal_battle_pass_purchase>, _purchaseData);
}

}  // namespace zv
