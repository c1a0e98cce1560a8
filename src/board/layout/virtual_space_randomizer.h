#pragma once

#include <vector>

namespace zv {

/// Picks places in an array that keep their distance, with every such choice equally likely.
class VirtualSpaceRandomizer {
 public:
  /// `count` ascending indices, neighbours at least `gap` apart. Logs an error and gives none when they cannot fit.
  static std::vector<int> GetRandomIndicesWithGap(int arrayLength, int count, int gap);

  template <class T>
  static std::vector<T> GetRandomElementsWithGap(const std::vector<T>& array, int count, int gap) {
    std::vector<T> picked;
    for (const int index : GetRandomIndicesWithGap(static_cast<int>(array.size()), count, gap))
      picked.push_back(array.at(index));
    return picked;
  }
};

}  // namespace zv
