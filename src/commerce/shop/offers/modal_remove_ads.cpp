/*
 * Sells the removal of ads in a dialog whose whole content is one card, RemoveAdsPage. Build
 * creates the card with a default position and a hidden button for closing with a tap. Initialize
 * then adjusts both to where the modal was opened from, and leaves the closing after a purchase to
 * OfferModal.
 */
#include "commerce/shop/offers/modal_remove_ads.h"

#include "commerce/shop/cards/shop_bundle_item.h"
#include "ui/kit/kit.h"

namespace zv {
namespace {

/// The pack's card, as the whole of a dialog's content.
class RemoveAdsPage final : public ShopBundleItem {
 public:
  using ShopBundleItem::ShopBundleItem;

 private:
  void BuildFace() override {
    Node& page = GetNode().Stretch();
    kit::SunRays(page, "rays").At(0, 300).Sized(660, 660);
    kit::Picture(page, "picture", Look().picture).At(0, 300).Sized(380, 380);

    Node& well = kit::Well(page, "perks").At(0, -110).Sized(800, 370);
    Node& perks = kit::Column(well, "column", 8);
    // Each key names both the row's node and its text, so the keys must differ from one another
    // and exist among the shop's texts.
    for (const char* key : {"remove_ads_perk_banner", "remove_ads_perk_interstitial", "remove_ads_perk_rewarded"}) {
      Node& perk = perks.AddChild(key).Sized(730, 100);
      kit::Picture(perk, "tick", "Kit/icon_tick").Anchor(anchor::kLeft).At(40, 0).Sized(72, 72);
      kit::Label(perk, "text", ShopText(key), kit::Aligned(kit::Plain(42), TextAlign::Left)).Stretch(96, 0, 0, 0);
    }
    AddTag(well);
    AddPurchaseButton(page.AddChild("action").Anchor(anchor::kBottom).At(0, 90).Sized(520, 170));
  }
};

}  // namespace

void ModalRemoveAds::Build() {
  const PackLook look = PackLook::Of(GameProductId::remove_ad);
  const auto dialog = kit::Dialog(GetNode(), look.name, 1260, Bind(this, &Modal::Close), look.tone);
  BaseShopBundleItem::AddTo<RemoveAdsPage>(dialog.content, GameProductId::remove_ad, ProductPosition::main);

  const auto tapToClose = kit::BareButton(GetNode(), "tap_to_close").At(0, -740).Sized(720, 130);
  tapToClose->OnClick.Connect(this, &Modal::Close);
  // Hidden from the start, so that it does not show before Initialize has looked at the position.
  _btnTapToClose = tapToClose.GetNode().SetActive(false);
  kit::Label(*_btnTapToClose, "label", ShopText("offer_tap_to_close"), kit::kOverlay).Stretch();
}

Task<> ModalRemoveAds::Initialize(std::optional<ProductPosition> args) {
  const std::optional<ProductPosition> position = args;
  // The dialog holds a single card, so a search by the base type finds it. Without an argument the
  // card keeps ProductPosition::main from Build.
  if (position) GetNode().GetInChildren<BaseShopBundleItem>(true)->SetPosition(*position);
  // Only after a win may the player leave it with a tap anywhere.
  _btnTapToClose->SetActive(position && *position == ProductPosition::win);
  return OfferModal::Initialize(args);
}

}  // namespace zv
