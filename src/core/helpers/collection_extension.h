#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "campaign/boosters/booster_type.h"
#include "engine/base/random.h"
#include "engine/values/ordered_map.h"

namespace zv {

/// Small operations on lists and maps.
class CollectionExtension {
 public:
  /// Throws `std::out_of_range` for an empty list.
  template <class T>
  static T GetRandom(std::vector<T>& list, bool remove = false) {
    const int index = Random::Shared().Range(0, static_cast<int>(list.size()));
    T element = list.at(index);
    if (remove) list.erase(list.begin() + index);
    return element;
  }

  template <class Key>
  static void AddIntValue(OrderedMap<Key, int>& counts, Key key) {
    ++counts[key];
  }

  /// "UNDO: 2 SHUFFLE: 1 ".
  static std::string BoosterToString(const OrderedMap<BoosterType, int>& counts) {
    std::string text;
    for (const auto& [booster, count] : counts) text += fmt::format("{0}: {1} ", booster, count);
    return text;
  }
};

}  // namespace zv
