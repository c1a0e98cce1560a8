#include "commerce/shop/offers/offer_modal.h"

#include "commerce/shop/shop_messages.h"
#include "core/messenger/world_messenger.h"
#include "ui/rewards/modal_reward_closed_message.h"

namespace zv {

Task<> OfferModal::Initialize(ViewArgs) {
  WorldMessenger::Sub<ModalRewardClosedMessage>(this, [this] { Close(); });
  // The offer steps out of sight as soon as it is bought, so that the rewards show alone; it closes behind them.
  WorldMessenger::Sub<ShopBundlePurchasedMessage>(this, [this] {
    for (Node* child : GetNode().Children()) child->SetActive(false);
  });
  if (!_timedProductId) return {};
  WorldMessenger::Sub<ShopBundleTimeoutMessage>(this, [this](const ShopBundleTimeoutMessage& message) {
    if (message.gameProductId == _timedProductId) Close();
  });
  return {};
}

}  // namespace zv
