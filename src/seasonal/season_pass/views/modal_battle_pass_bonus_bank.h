#pragma once

#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

class Rig;
class Text;

/// Opens the safe on the coins that the bonus bank has paid, which are its argument (an int).
class ModalBattlePassBonusBank final : public ModalOf<int> {
 private:
  void Build() override;
  Task<> Initialize(int args) override;
  void OnTap();
  Task<> OpenSafe();
  /// Writes the amount, and fits its label to it.
  void ShowAmount(float gold);

  int _gold = 0;
  bool _hasOpened = false;
  Ref<Rig> _safeAnim;
  Ref<Node> _celebration;
  Ref<Node> _amount;
  Ref<Text> _bonusBankAmountTxt;
  Ref<Text> _txtContinue;
};

template <>
struct ViewBinding<ModalType::modal_battle_pass_claim_bonus_bank> : Binds<ModalBattlePassBonusBank> {};

}  // namespace zv
