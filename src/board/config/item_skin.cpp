/*
 * Finds a skin's rig name by its position in a table.
 */
#include "board/config/item_skin.h"

#include <array>

namespace zv {

std::string_view ZizoVazaItemSkinNames::NameOf(ZizoVazaItemSkin skin) {
  // Must keep the order of the enumerators; "horn sheep" is spelt with a space.
  static constexpr std::array<std::string_view, 16> kNames{
      "blue_pig", "capybara",   "cat",   "chicken", "cow", "dairy_cow", "dog",   "duck",
      "goat",     "horn sheep", "horse", "husky",   "pig", "red_panda", "sheep", "siamese_cat"};
  const auto index = static_cast<size_t>(skin);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

}  // namespace zv
