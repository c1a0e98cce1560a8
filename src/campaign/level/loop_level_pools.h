#pragma once

#include <deque>
#include <vector>

#include "core/types/difficulty_type.h"
#include "engine/values/ordered_map.h"

namespace zv {

/// The designed levels by difficulty, from which the levels past the last one are drawn.
class LoopLevelPools {
 public:
  LoopLevelPools() = default;
  explicit LoopLevelPools(const OrderedMap<int, DifficultyType>& difficultyById);

  /// A level of that difficulty with an id above `levelStart` that is not among the `recent` ones. Where there is none
  /// it gives up these wishes from the last to the first.
  int Pick(DifficultyType difficulty, int levelStart, const std::deque<int>& recent) const;

 private:
  OrderedMap<DifficultyType, std::vector<int>> _pools;
};

}  // namespace zv
