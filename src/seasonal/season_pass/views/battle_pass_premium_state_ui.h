#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "seasonal/season_pass/modal_battle_pass_purchase_data.h"

namespace zv {

class Button;

/// The offer of the premium track on the pass's screen: a button that opens the purchase.
class BattlePassPremiumStateUI final : public Component {
 public:
  void Initialize(ModalBattlePassPurchaseData purchaseData);
  void OpenModalPurchase();

 private:
  void Build() override;

  Ref<Button> _purchasedBtn;
  ModalBattlePassPurchaseData _purchaseData;
};

}  // namespace zv
