#pragma once

#include "commerce/shop/offers/offer_modal.h"

namespace zv {

/// Sells the starter pack, with a button that bounces now and then.
class ModalStarterPack final : public OfferModal {
 public:
  ModalStarterPack() : OfferModal(GameProductId::starter_pack) {}

 private:
  void Build() override;
};

}  // namespace zv
