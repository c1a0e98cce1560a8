/*
 * Lays out the shop sheet: a tiled wall at the back and, inside the safe area, the shop's list, an
 * awning, the title and the currency counter. Build makes the controller that DidEnter calls, so
 * it has to run first.
 */
#include "lobby/menu/sheet_shop.h"

#include "commerce/shop/shop_controller.h"
#include "engine/ui/safe_area.h"
#include "lobby/menu/lobby_layout.h"
#include "ui/counters/currency_ui.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"

namespace zv {

void SheetShop::Build() {
  using namespace lobby_layout;
  constexpr float kHeaderHeight = 310;
  constexpr float kAwningOverhang = 50;
  GetNode().AddChild("wall").Stretch().Add<Image>(Art("Lobby/shop_wall"), ImageMode::Tiled);
  Node& safe = GetNode().AddChild("safe_area");
  safe.Add<SafeArea>();
  // The top inset is 310 - 50 = 260, so the upper 50 units of the list lie behind the awning's
  // lower edge.
  Node& list = safe.AddChild("list").Stretch(0, kHeaderHeight - kAwningOverhang, 0, kBottomBarHeight);
  _shopController = list.AddChild("shop")
                        .SetAnchors(anchor::kBottom, anchor::kTop)
                        .SetSizeDelta({kPageWidth, 0})
                        .Add<ShopController>();

  // With the pivot at the bottom, the lower edge stays 310 below the top, however tall the awning
  // picture is.
  Node& header = safe.AddChild("header").SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kBottom);
  header.At(0, -kHeaderHeight).SetSizeDelta({0, Art("Lobby/shop_awning")->size.y});
  header.Add<Image>(Art("Lobby/shop_awning"), ImageMode::Tiled);
  // The title in the middle, and the balance in the corner, clear of it on the narrowest screen.
  kit::Ribbon(safe, "title", Localized("lobby_tab_shop"), kit::Tone::Blue)
      .Anchor(anchor::kTop)
      .At(0, -130)
      .Sized(460, 160);
  safe.AddChild("coins").Anchor(anchor::kTop).At(-392, -120).SetLocalScale(0.86f).Add<CurrencyUI>();
}

void SheetShop::DidEnter() { _shopController->OnShow(); }

}  // namespace zv
