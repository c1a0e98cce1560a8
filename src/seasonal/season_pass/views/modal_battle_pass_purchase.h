#pragma once

#include "engine/navigation/view.h"
#include "seasonal/season_pass/modal_battle_pass_purchase_data.h"
#include "ui/kit/buttons.h"
#include "ui/service/view_types.h"

namespace zv {

/// Sells the premium track, and closes once its first reward has been shown. Takes a `ModalBattlePassPurchaseData`.
class ModalBattlePassPurchase final : public ModalOf<ModalBattlePassPurchaseData> {
 private:
  void Build() override;
  Task<> Initialize(ModalBattlePassPurchaseData args) override;

  ModalBattlePassPurchaseData _data;
  Ref<kit::LabelButton> _purchaseBtn;
};

template <>
struct ViewBinding<ModalType::modal_battle_pass_purchase> : Binds<ModalBattlePassPurchase> {};

}  // namespace zv
