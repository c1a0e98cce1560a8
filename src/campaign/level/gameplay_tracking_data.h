#pragma once

#include <cstdint>

#include "core/helpers/collection_extension.h"
#include "core/types/booster_type.h"
#include "engine/values/ordered_map.h"

namespace zv {

/// What analytics is told about one attempt at a level.
struct GameplayTrackingData {
  OrderedMap<BoosterType, int> boosterUsed;
  /// In seconds.
  float playTime = 0;
  int reviveCount = 0;
  /// Boxes completed.
  int solvedCount = 0;
  /// The colours on the board.
  int totalItemCount = 0;
  /// Accepted taps.
  int moveCount = 0;
  std::uint32_t levelVersion = 0;

  void StartLevel(int itemCount, std::uint32_t version) {
    *this = {.totalItemCount = itemCount, .levelVersion = version};
  }
  void UpdatePlayTime(float seconds) { playTime += seconds; }
  void IncreaseRevive() { ++reviveCount; }
  void AddUseBooster(BoosterType type) { CollectionExtension::AddIntValue(boosterUsed, type); }
  /// A colour that a booster took away does not count as solved.
  int UnsolvedCount() const { return boosterUsed.ValueOr(BoosterType::REMOVE_ITEM) + totalItemCount - solvedCount; }
};

}  // namespace zv
