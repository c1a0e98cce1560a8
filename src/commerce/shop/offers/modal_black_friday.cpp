/*
 * Lays out the Black Friday offer straight on the modal's node, without a dialog around it, and
 * logs each showing before OfferModal sets up the closing.
 */
#include "commerce/shop/offers/modal_black_friday.h"

#include "analytics/firebase_tracker.h"
#include "commerce/shop/cards/shop_bundle_black_friday_item.h"
#include "ui/kit/kit.h"

namespace zv {

void ModalBlackFriday::Build() {
  const PackLook look = PackLook::Of(GameProductId::black_friday);
  Node& page = GetNode();
  kit::SunRays(page, "rays").At(0, 400).Sized(1100, 1100);
  kit::Picture(page, "picture", look.picture).At(0, 470).Sized(900, 495);
  kit::Ribbon(page, "title", look.name, kit::Tone::Red).At(0, 170).Sized(780, 200);
  kit::Label(page, "slogan", ShopText("black_friday_slogan"), kit::Outlined(56, kit::kSun)).At(0, 10).Sized(900, 90);
  // The card keeps the position given here, whatever argument the modal is opened with, since
  // Initialize only hands that argument to the base.
  BaseShopBundleItem::AddTo<ShopBundleBlackFridayItem>(page, GameProductId::black_friday, ProductPosition::main)
      .GetNode()
      .At(0, -400);
  // Beside the title, as on the other offers, rather than alone in the sky.
  kit::CloseButton(page).At(462, 190)->OnClick.Connect(this, &Modal::Close);
}

Task<> ModalBlackFriday::Initialize(std::optional<ProductPosition> args) {
  FirebaseTracker::LogEvent("bf_offer_show");
  // Without this call the modal would not close after the rewards or at the end of the sale.
  return OfferModal::Initialize(args);
}

}  // namespace zv
