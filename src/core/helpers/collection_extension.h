#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/types/booster_type.h"
#include "engine/base/random.h"
#include "engine/base/ref.h"
#include "engine/render/subtree_effect.h"
#include "engine/values/enum.h"
#include "engine/values/ordered_map.h"

namespace zv {

/// How a UI effect tones what it covers.
ZV_ENUM(ToneFilter, None, Grayscale);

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

  /// The same tone on every effect of the list that still exists.
  static void SetToneFilter(const std::vector<Ref<SubtreeEffect>>& effects, ToneFilter filter) {
    for (const Ref<SubtreeEffect>& effect : effects) {
      if (effect) effect->grey = filter == ToneFilter::Grayscale ? 1 : 0;
    }
  }

  /// "UNDO: 2 SHUFFLE: 1 ".
  static std::string BoosterToString(const OrderedMap<BoosterType, int>& counts) {
    std::string text;
    for (const auto& [booster, count] : counts) text += fmt::format("{0}: {1} ", booster, count);
    return text;
  }
};

}  // namespace zv
