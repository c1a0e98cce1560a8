#pragma once

#include "campaign/money/money_service.h"
#include "commerce/shop/shop_service.h"
#include "commerce/shop/shop_unlock_feature_service.h"
#include "playerdata/services/player_service.h"
#include "support/lobby_test.h"

namespace zv {

/// The whole game, in a lobby whose popups have been dismissed.
class ShopTest : public LobbyTest {
 protected:
  void EnterLobby(int level = 10) {
    EnterHome(level);
    DismissPopups();
  }

  /// Taps a price button, and then one of the store's choices.
  void Order(const std::string& button, const std::string& choice) {
    Drive(fmt::format("tap {}\n until purchase_sheet\n tap purchase_sheet/{}\n wait 1.5", button, choice));
  }

  void Buy(const std::string& button) {
    Order(button, "buy");
    DismissRewards();
  }

  void DismissRewards() {
    Drive("until modal_show_rewards\n wait 1");
    Await(UIService::GetTopModal(ContainerKey::kModalPreview)->CloseAsync());
    RunFor(1);
  }

  static ShopService& Shop() { return PlayerService::ShopService(); }
  static ShopUnlockFeatureService& Rules() { return PlayerService::ShopUnlockFeatureService(); }
  static int CoinsHeld() { return MoneyService::GetMoney(MoneyType::coin); }
};

}  // namespace zv
