#pragma once

#include <cstdlib>
#include <iterator>
#include <map>

#include "board/level/level_enums.h"

namespace zv {

/// Keys and padlocks are drawn in a few colours only.
class ElementSpriteFallback {
 public:
  /// The entry of that colour, or else the one at the colour's number, counted round the map. Empty for an empty map.
  template <class Art>
  static Art Pick(const std::map<ItemColor, Art>& byColor, ItemColor color) {
    if (byColor.empty()) return {};
    if (const auto entry = byColor.find(color); entry != byColor.end()) return entry->second;
    return std::next(byColor.begin(), std::abs(static_cast<int>(color)) % std::ssize(byColor))->second;
  }
};

}  // namespace zv
