#pragma once

#include "core/messenger/subscription.h"
#include "core/types/game_product_id.h"
#include "engine/scene/component.h"

namespace zv {

class TimeButton;

/// The home sheet's four offer buttons, each shown for as long as its pack is on offer. They join the column that this
/// component is on.
class LobbyOfferButtons final : public Component {
 public:
  void LoadButtons();

 private:
  void Build() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPurchased(GameProductId product);

  void LoadButtonRemoveAd();
  void LoadButtonStarterPack();
  void LoadButtonHalloweenOffer();
  void LoadButtonBlackFriday();

  Ref<TimeButton> _btnStarterPack;
  Ref<Node> _btnRemoveAd;
  Ref<TimeButton> _btnHalloweenOffer;
  Ref<TimeButton> _btnBlackFriday;
  SubscriptionList _subscriptions;
};

}  // namespace zv
