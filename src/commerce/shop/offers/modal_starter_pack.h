#pragma once

#include "commerce/shop/offers/offer_modal.h"
#include "ui/service/view_types.h"

namespace zv {

/// Sells the starter pack, with a button that bounces now and then.
class ModalStarterPack final : public OfferModal {
 public:
  ModalStarterPack() : OfferModal(GameProductId::starter_pack) {}

 private:
  void Build() override;
};

template <>
struct ViewBinding<ModalType::modal_starter_pack> : Binds<ModalStarterPack> {};

}  // namespace zv
