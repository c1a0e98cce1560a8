#pragma once

#include "campaign/hearts/modal_buy_heart_data.h"
#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

class HeartContainer;
namespace kit {
class LabelButton;
}

/// Offers a full refill for coins and one heart for an ad. Its argument is an optional `ModalBuyHeartData`.
class ModalBuyHeart final : public ModalOf<ModalBuyHeartData> {
  void Build() override;
  Task<> Initialize(ModalBuyHeartData args) override;
  void DidExit() override;

  void FillData();
  void InitHeartContainer();
  void HandleBuyHeart();
  void OnBuyHeartClicked();
  void OnCloseMiniShop();
  void OnWatchAdClicked();
  void OnAdResult(BuyHeartResult result);
  /// Shows the hearts as a reward, and then tells the opener.
  void Celebrate(int hearts, BuyHeartResult result);

  ModalBuyHeartData _data;
  Ref<HeartContainer> _heartContainer;
  Ref<Node> _unlimited;
  Ref<Node> _btnAd;
  Ref<Node> _coins;
  bool _inLevel = false;
  Ref<kit::LabelButton> _btnBuyGold;
  /// Of a full refill, as it stood at the opening.
  int _price = 0;
  /// The hearts have changed since it opened, for whatever reason.
  bool _isBuy = false;
};

template <>
struct ViewBinding<ModalType::modal_buy_heart> : Binds<ModalBuyHeart> {};

}  // namespace zv
