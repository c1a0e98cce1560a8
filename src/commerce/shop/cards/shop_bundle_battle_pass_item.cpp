/*
 * Builds the season pass's banner, whose button opens the pass's purchase modal instead of buying
 * directly. The tap also leaves the card's position in BattlePassService.
 */
#include "commerce/shop/cards/shop_bundle_battle_pass_item.h"

#include "playerdata/services/player_service.h"
#include "seasonal/season_pass/battle_pass_service.h"
#include "seasonal/season_pass/views/modal_battle_pass_purchase.h"
#include "ui/kit/kit.h"
#include "ui/service/ui_service.h"

namespace zv {

void ShopBundleBattlePassItem::Build() {
  kit::TextButton(BuildBanner(ShopText("pass_summary")), "purchase", ShopText("pass_activate"))
      .Stretch()
      ->OnClick.Connect(this, &ShopBundleBattlePassItem::OpenPurchase);
}

void ShopBundleBattlePassItem::OpenPurchase() {
  BattlePassService& pass = PlayerService::BattlePassService();
  UIService::OpenModal<ModalType::modal_battle_pass_purchase>(
      pass.GetModalPurchaseData(), {.closeWhenClickOnBackDrop = true, .modalLayer = ContainerKey::kModalPreview});
  // The position is read at the tap and not when the card is built, so a SetPosition made in
  // between counts.
  pass.CurrentPremiumPassPosition = Position();
}

}  // namespace zv
