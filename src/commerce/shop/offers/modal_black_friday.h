#pragma once

#include "commerce/shop/offers/offer_modal.h"
#include "ui/service/view_types.h"

namespace zv {

/// Sells the Black Friday pack while its live-ops window is open.
class ModalBlackFriday final : public OfferModal {
 public:
  ModalBlackFriday() : OfferModal(GameProductId::black_friday) {}

 private:
  void Build() override;
  Task<> Initialize(std::optional<ProductPosition> args) override;
};

template <>
struct ViewBinding<ModalType::modal_black_friday> : Binds<ModalBlackFriday> {};

}  // namespace zv
