#pragma once

#include "commerce/shop/offers/offer_modal.h"
#include "ui/service/view_types.h"

namespace zv {

/// Sells the removal of ads. Its argument, if any, is a `ProductPosition`.
class ModalRemoveAds final : public OfferModal {
 public:
  /// The pack is on offer for as long as ads may be removed, so a sale period of its own does not close the modal.
  ModalRemoveAds() : OfferModal(std::nullopt) {}

 private:
  void Build() override;
  Task<> Initialize(std::optional<ProductPosition> args) override;

  Ref<Node> _btnTapToClose;
};

}  // namespace zv
