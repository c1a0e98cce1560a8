#pragma once

#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

class BattlePassLevelProcessUI;
class BattlePassLevelRewardController;
class BattlePassPremiumStateUI;

/// The season pass's main screen. Its first opening is a tutorial, which claims the first free reward.
class ModalBattlePass final : public ModalOf<> {
 private:
  void Build() override;
  void BuildHeader(Node& page);
  void BuildBoard(Node& page);
  Task<> Initialize() override;
  void DidEnter() override;
  void WillExit() override;

  /// Shows the one that applies: the offer of the premium track, claim-all, or the holder's badge.
  void InitializeDetailData();
  void InitializeStateAndButton();
  void OpenInfoModal();
  void OnPurchasedPremium();
  void ClaimAll();

  Task<> ShowTut();
  void ShowTokenHint();
  void FinishTutorial();

  /// Gives way to the instruction's own title while that is up.
  Ref<Node> _title;
  Ref<BattlePassLevelProcessUI> _levelProcessUI;
  Ref<BattlePassLevelRewardController> _levelRewardController;
  Ref<BattlePassPremiumStateUI> _premiumStateUI;
  Ref<Node> _claimAllBtn;
  Ref<Node> _premiumPurchased;
  Ref<Node> _blockRayCast;
  Ref<Node> _blackBlock;
};

template <>
struct ViewBinding<ModalType::modal_battle_pass> : Binds<ModalBattlePass> {};

}  // namespace zv
