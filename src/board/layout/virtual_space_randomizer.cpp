#include "board/layout/virtual_space_randomizer.h"

#include <set>

#include "core/log/log_helper.h"
#include "engine/base/random.h"

namespace zv {

std::vector<int> VirtualSpaceRandomizer::GetRandomIndicesWithGap(int arrayLength, int count, int gap) {
  if (count <= 0) return {};
  const int needed = gap * (count - 1) + 1;
  if (arrayLength < needed) {
    LogHelper::LogErrorFormat(
        "[VirtualSpaceRandomizer] Mảng quá ngắn! Cần tối thiểu {} phần tử để lấy {} vị trí cách nhau {}.", needed,
        count, gap);
    return {};
  }

  // With the gaps squeezed out, any distinct places will do; the gaps then go back in between them.
  const int virtualLength = arrayLength - (count - 1) * (gap - 1);
  std::set<int> places;
  while (std::ssize(places) < count) places.insert(Random::Shared().Range(0, virtualLength));

  std::vector<int> indices;
  indices.reserve(places.size());
  for (const int place : places) indices.push_back(place + static_cast<int>(indices.size()) * (gap - 1));
  return indices;
}

}  // namespace zv
