#include "commerce/shop/modal_minishop.h"

#include "commerce/shop/shop_controller.h"
#include "engine/ui/safe_area.h"
#include "ui/counters/currency_ui.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {

void ModalMinishop::Build() {
  constexpr float kHeaderHeight = 340;
  GetNode().AddChild("wall").Stretch().Add<Image>(Art("Lobby/shop_wall"), ImageMode::Tiled).SetRaycastTarget(true);
  Node& safe = GetNode().AddChild("safe_area");
  safe.Add<SafeArea>();
  // As wide as a phone, whatever the screen.
  Node& page = safe.AddChild("page").SetAnchors(anchor::kBottom, anchor::kTop).SetSizeDelta({1080, 0});
  _shopController =
      page.AddChild("shop").Stretch(0, kHeaderHeight, 0, 0).Add<ShopController>(ProductPosition::minishop);
  // The shop's own awning, with its scallops over the top of the list; wide enough for any screen.
  constexpr float kAwningOverhang = 50;
  constexpr float kAwningReach = 2000;
  const Sprite* awning = Art("Lobby/shop_awning");
  page.AddChild("awning")
      .SetAnchors(anchor::kTopLeft, anchor::kTopRight)
      .SetPivot(anchor::kBottom)
      .At(0, -kHeaderHeight - kAwningOverhang)
      .SetSizeDelta({kAwningReach, awning->size.y})
      .Add<Image>(awning, ImageMode::Tiled);
  kit::Ribbon(page, "title", LocalizeService::GetLocalizedString(TableName::Shop, "mini_shop_title"))
      .Anchor(anchor::kTop)
      .At(0, -250);
  // The only balance that shows while the shop is up, from its first frame: the one of the popup that opened it
  // would otherwise stand beside it while the shop grows in.
  CurrencyUI& coins = page.AddChild("coins").Anchor(anchor::kTopLeft).At(220, -90).Add<CurrencyUI>();
  coins.HideOthers();
  OnClosing.Connect(&coins, &CurrencyUI::ShowOthersAgain);
  kit::CloseButton(page).Anchor(anchor::kTopRight).At(-100, -90)->OnClick.Connect(this, &Modal::Close);
}

void ModalMinishop::DidEnter() { _shopController->OnShow(); }

}  // namespace zv
