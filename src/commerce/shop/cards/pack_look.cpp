/*
 * Derives a pack's name, picture and tone from its product id alone. A new product therefore needs
 * a text "pack_" plus its id's name in the "Shop" table, and a picture of that name under "Shop/"
 * unless PictureOf makes an exception for it.
 */
#include "commerce/shop/cards/pack_look.h"

#include "ui/localization/localize_service.h"

namespace zv {
namespace {

using enum GameProductId;

std::string PictureOf(GameProductId id) {
  if (id == remove_ad) return "SpecialIcon_Atlas/remove_ad";
  // The range and the subtraction need the five coin packs to stay consecutive in the enum:
  // coin_pack_3 gives 3 - 1 + 1, so coin_pile_3.
  if (id >= coin_pack_1 && id <= coin_pack_5)
    return fmt::format("Currency_Atlas/coin_pile_{}", static_cast<int>(id) - static_cast<int>(coin_pack_1) + 1);
  return "Shop/" + NameOf(id);
}

kit::Tone ToneOf(GameProductId id) {
  switch (id) {
    case starter_pack:
    case dont_stop_now:
      return kit::Tone::Red;
    case medium_pack:
    case battle_pass_premium:
    case trick_or_treat_1:
    case trick_or_treat_2:
      return kit::Tone::Purple;
    case ultra_pack:
      return kit::Tone::Yellow;
    default:
      return kit::Tone::Blue;
  }
}

}  // namespace

PackLook PackLook::Of(GameProductId id) { return {ShopText("pack_" + NameOf(id)), Art(PictureOf(id)), ToneOf(id)}; }

std::string ShopText(std::string_view key) { return LocalizeService::GetLocalizedString(TableName::Shop, key); }

}  // namespace zv
