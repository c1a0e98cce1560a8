#pragma once

#include "commerce/shop/game_product_id.h"
#include "engine/navigation/view.h"

namespace zv {

/// A modal that sells one pack. It closes once the rewards of a purchase have been dismissed, or the pack's time is up.
class OfferModal : public Modal {
 protected:
  explicit OfferModal(GameProductId productId) : _productId(productId) {}

  /// An override awaits this one.
  Task<> Initialize(ViewArgs args) override;

 private:
  GameProductId _productId;
};

}  // namespace zv
