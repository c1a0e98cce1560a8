#pragma once

#include <map>
#include <string>

#include "board/elements/element_sprite_fallback.h"

namespace zv {

/// The name that the art of keys and padlocks has for a colour, or for the one that stands in for it.
inline std::string LockArtName(ItemColor color) {
  static const std::map<ItemColor, std::string> kNames{{ItemColor::Red, "red"},       {ItemColor::Blue, "blue"},
                                                       {ItemColor::Green, "green"},   {ItemColor::Yellow, "yellow"},
                                                       {ItemColor::Purple, "purple"}, {ItemColor::Orange, "orange"}};
  return ElementSpriteFallback::Pick(kNames, color);
}

}  // namespace zv
