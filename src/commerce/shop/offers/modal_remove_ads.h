#pragma once

#include "commerce/shop/offers/offer_modal.h"

namespace zv {

/// Sells the removal of ads. Its argument, if any, is a `ProductPosition`.
class ModalRemoveAds final : public OfferModal {
 public:
  ModalRemoveAds() : OfferModal(GameProductId::remove_ad) {}

 private:
  void Build() override;
  Task<> Initialize(ViewArgs args) override;

  Ref<Node> _btnTapToClose;
};

}  // namespace zv
