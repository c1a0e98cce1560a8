#pragma once

#include "engine/values/enum.h"

namespace zv {

ZV_ENUM(BalloonRiseLobbyState, hidden, notStart, active, hasReward, hasRewardFormLastEvent);

/// Where the player stands now.
struct BalloonRiseLobbyInfo {
  BalloonRiseLobbyState state = BalloonRiseLobbyState::hidden;
  int milestone = 0;
  int milestoneCount = 0;
  int winStreak = 0;
  int winRequire = 0;
};

/// What the lobby showed last.
struct BalloonRiseLobbyLastState {
  BalloonRiseLobbyState state = BalloonRiseLobbyState::hidden;
  int fromMilestone = 0;
  int fromWinStreak = 0;
  int fromWinRequire = 0;
};

}  // namespace zv
