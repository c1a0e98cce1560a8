/*
 * Writes the product's localized price into the label on each enable and again on each
 * IAPReadyMessage, so a label enabled before the store is ready gets its price later.
 */
#include "commerce/purchases/price_label.h"

#include "commerce/purchases/iap_manager.h"
#include "core/messenger/world_messenger.h"
#include "engine/ui/text.h"

namespace zv {

PriceLabel::PriceLabel(Text& label, GameProductId productId) : _label(label), _productId(productId) {}

void PriceLabel::OnEnable() {
  _iapReady = WorldMessenger::Sub<IAPReadyMessage>(this, &PriceLabel::Refresh);
  Refresh();
}

void PriceLabel::OnDisable() { _iapReady.Unsubscribe(); }

void PriceLabel::Refresh() { _label->SetText(IAPManager::GetLocalizedPriceString(_productId)); }

}  // namespace zv
