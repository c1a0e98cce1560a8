#pragma once

#include <string_view>

#include "engine/values/enum.h"

namespace zv {

/// The animal that an item is.
ZV_ENUM(ZizoVazaItemSkin, BluePig, Capybara, Cat, Chicken, Cow, DairyCow, Dog, Duck, Goat, HornSheep, Horse, Husky, Pig,
        RedPanda, Sheep, SiameseCat);

class ZizoVazaItemSkinNames {
 public:
  /// The skin's name in the rigs, such as "blue_pig"; empty for a value that is no skin.
  static std::string_view NameOf(ZizoVazaItemSkin skin);
};

}  // namespace zv
