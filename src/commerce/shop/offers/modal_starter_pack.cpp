/*
 * Sells the starter pack in a dialog filled by one card, StarterPackPage, which lays out the
 * rewards, the countdown and the button. The modal has no Initialize of its own: OfferModal closes
 * it after the rewards or when the pack's time is up.
 */
#include "commerce/shop/offers/modal_starter_pack.h"

#include "commerce/shop/cards/shop_bundle_item.h"
#include "ui/animation/attention_bounce.h"
#include "ui/kit/kit.h"

namespace zv {
namespace {

/// The pack's card, as the whole of a dialog's content.
class StarterPackPage final : public ShopBundleItem {
 public:
  using ShopBundleItem::ShopBundleItem;

 private:
  void BuildFace() override {
    Node& page = GetNode().Stretch();
    kit::SunRays(page, "rays").At(0, 390).Sized(820, 820);
    kit::Picture(page, "picture", Look().picture).At(0, 400).Sized(760, 494);

    Node& well = kit::Well(page, "rewards").At(0, -110).Sized(800, 490);
    Node& upper = kit::Row(well, "upper", 16).At(0, 96);
    // The views go into the base card's own fields, one highlighted, two on the right and five in
    // the centre. The upper row takes 3 * 220 + 2 * 16 = 692 and the lower one 5 * 148 + 4 * 6 =
    // 764, both within the well's 800.
    _highlightRewards = AddRewardViews(upper, 1, 220, true);
    _rightRewards = AddRewardViews(upper, 2, 220, true);
    _centerRewards = AddRewardViews(kit::Row(well, "lower", 6).At(0, -122), 5, 148, true);
    AddTag(well);

    kit::Label(page, "once", ShopText("offer_once"), kit::Plain(44)).At(-170, -416).Sized(400, 70);
    AddCountdown(page).At(210, -416);
    // The holder bounces, so that the button's own scale is left to answer the finger.
    Node& holder = page.AddChild("action").Anchor(anchor::kBottom).At(0, 86).Sized(520, 170);
    AddPurchaseButton(holder);
    holder.Add<AttentionBounce>();
  }
};

}  // namespace

void ModalStarterPack::Build() {
  const PackLook look = PackLook::Of(GameProductId::starter_pack);
  const auto dialog = kit::Dialog(GetNode(), look.name, 1540, Bind(this, &Modal::Close), look.tone);
  BaseShopBundleItem::AddTo<StarterPackPage>(dialog.content, GameProductId::starter_pack, ProductPosition::main);
}

}  // namespace zv
