#pragma once

#include "commerce/shop/offers/offer_modal.h"

namespace zv {

/// Sells the Black Friday pack while its live-ops window is open.
class ModalBlackFriday final : public OfferModal {
 public:
  ModalBlackFriday() : OfferModal(GameProductId::black_friday) {}

 private:
  void Build() override;
  Task<> Initialize(ViewArgs args) override;
};

}  // namespace zv
