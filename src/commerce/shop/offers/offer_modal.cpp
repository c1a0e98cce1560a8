/*
 * Subscribes an offer to the messages that close it.
 */
#include "commerce/shop/offers/offer_modal.h"

#include "commerce/shop/shop_messages.h"
#include "core/messenger/world_messenger.h"
#include "ui/rewards/modal_reward_closed_message.h"

namespace zv {

Task<> OfferModal::Initialize(std::optional<ProductPosition> /*position*/) {
  WorldMessenger::Sub<ModalRewardClosedMessage>(this, [this] { Close(); });
  // Without a timed product, as in ModalRemoveAds, no timeout may close the modal. Otherwise only
  // the timeout of its own product does.
  if (!_timedProductId) return {};
  WorldMessenger::Sub<ShopBundleTimeoutMessage>(this, [this](const ShopBundleTimeoutMessage& message) {
    if (message.gameProductId == _timedProductId) Close();
  });
  return {};
}

}  // namespace zv
