#pragma once

#include <vector>

#include "core/types/resource_item.h"

namespace zv {

/// From what the event screen showed last to where the player stands now.
struct BalloonRiseDisplayInfo {
  int fromMilestone = 0;
  int fromWinStreak = 0;
  int fromWinRequire = 0;
  int toMilestone = 0;
  int toWinStreak = 0;
  int toWinRequire = 0;
  int milestoneCount = 0;
};

struct BalloonRiseMilestoneInfo {
  /// From 1.
  int milestone = 0;
  int winRequire = 0;
  std::vector<ResourceItem> rewards;
  bool reached = false;
  bool claimed = false;

  bool CanClaim() const { return reached && !claimed; }
};

}  // namespace zv
