#pragma once

#include <string>
#include <vector>

#include "core/types/resource_item.h"

// What a race tells its views.
namespace zv {

/// `resetStage`: the bots have taken every rewarded place.
ZV_ENUM(StageState, finishedAll, notStarted, racing, canNextStage, resetStage);

/// `hasRewardFormLastEvent`: the season is over, and its reward still waits.
ZV_ENUM(RaceLobbyState, hidden, start, racing, hasRewardFormLastEvent, hasReward);

struct RaceBotDisplay {
  std::string botName;
  int avatarId = 0;
  int fromProgress = 0;
  int toProgress = 0;
  int rank = 0;
};

/// A stage, from what the race screen last showed to how it stands now.
struct RaceInfo {
  int userFromProgress = 0;
  int userToProgress = 0;
  int userToRank = 0;
  int levelRequire = 0;
  int stageIndex = 0;
  int stageCount = 0;
  /// How many places are rewarded.
  int topRank = 0;
  std::vector<RaceBotDisplay> bots;
  bool isFinish = false;
};

struct RaceLobbyInfo {
  RaceLobbyState state = RaceLobbyState::hidden;
  int playerProgress = 0;
  int levelRequire = 0;
  int currentRank = 0;
};

/// What the lobby last showed.
struct RaceLobbyLastState {
  RaceLobbyState state = RaceLobbyState::hidden;
  int fromProgress = 0;
  int fromRank = 0;
};

struct RaceBannerInfo {
  int nextStageIndex = 0;
  std::vector<ResourceItem> nextReward;
  int levelRequire = 0;
};

struct RaceRewardInfo {
  std::vector<ResourceItem> rewards;
  bool canClaim = false;
};

}  // namespace zv
