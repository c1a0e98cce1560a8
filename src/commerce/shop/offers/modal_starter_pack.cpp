#include "commerce/shop/offers/modal_starter_pack.h"

#include "commerce/shop/cards/shop_bundle_item.h"
#include "engine/tween/tweens.h"
#include "ui/kit/kit.h"

namespace zv {
namespace {

constexpr float kBounceDuration = 1;
constexpr float kBounceInterval = 3;
constexpr int kBounceCycles = 3;
constexpr Vec3 kWide{1.3f, 0.8f, 1};
constexpr Vec3 kTall{0.8f, 1.3f, 1};

/// The pack's card, as the whole of a dialog's content.
class StarterPackPage final : public ShopBundleItem {
 public:
  using ShopBundleItem::ShopBundleItem;

  /// Holds the button, which has a scale of its own for presses.
  Node& ButtonHolder() const { return *_purchaseBtn->GetNode().Parent(); }

 private:
  void BuildFace() override {
    Node& page = GetNode().Stretch();
    kit::SunRays(page, "rays").At(0, 390).Sized(820, 820);
    kit::Picture(page, "picture", Look().picture).At(0, 400).Sized(760, 494);

    Node& well = kit::Well(page, "rewards").At(0, -110).Sized(800, 490);
    Node& upper = kit::Row(well, "upper", 16).At(0, 96);
    _highlightRewards = AddRewardViews(upper, 1, 220, true);
    _rightRewards = AddRewardViews(upper, 2, 220, true);
    _centerRewards = AddRewardViews(kit::Row(well, "lower", 6).At(0, -122), 5, 148, true);
    AddTag(well);

    kit::Label(page, "once", ShopText("offer_once"), kit::Plain(44)).At(-170, -416).Sized(400, 70);
    AddCountdown(page).At(210, -416);
    AddPurchaseButton(page.AddChild("action").Anchor(anchor::kBottom).At(0, 86).Sized(520, 170));
  }
};

}  // namespace

void ModalStarterPack::Build() {
  const PackLook look = PackLook::Of(GameProductId::starter_pack);
  const auto dialog = kit::Dialog(GetNode(), look.name, 1540, Bind(this, &Modal::Close), look.tone);
  _btnPurchase =
      BaseShopBundleItem::AddTo<StarterPackPage>(dialog.content, GameProductId::starter_pack, ProductPosition::main)
          .ButtonHolder();
}

void ModalStarterPack::OnEnable() { StartRoutine(Bounce()); }

void ModalStarterPack::DidExit() {
  StopAllRoutines();
  StopTweens(*_btnPurchase);
  _btnPurchase->SetLocalScale(1);
}

Routine ModalStarterPack::Bounce() {
  constexpr float kStep = kBounceDuration / (3 * kBounceCycles);
  while (true) {
    const Sequence bounce(*_btnPurchase);
    for (int cycle = 0; cycle < kBounceCycles; ++cycle) {
      bounce.Append(tween::Scale(*_btnPurchase, kWide, kStep).Eased(Ease::OutQuad))
          .Append(tween::Scale(*_btnPurchase, kTall, kStep).Eased(Ease::InOutQuad))
          .Append(tween::Scale(*_btnPurchase, 1.0f, kStep).Eased(Ease::InQuad));
    }
    co_await bounce;
    co_await Delay(kBounceInterval);
  }
}

}  // namespace zv
