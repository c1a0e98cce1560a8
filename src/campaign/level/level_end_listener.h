#pragma once

#include <vector>

#include "core/types/game_state.h"

namespace zv {

/// A rule above the campaign that hears how each level ended, before the end goes into analytics.
class ILevelEndListener {
 public:
  virtual ~ILevelEndListener() = default;
  virtual void HandleResultAfterEndLevel(EndGameStatus status) = 0;
};

/// Everyone who hears of a level's end, in the order in which they must: the win streak, the season pass, the rating
/// prompt, the boat race, the sky race, the balloon rise and Halloween. Made in app/catalog/, where all the services
/// are known.
std::vector<ILevelEndListener*> LevelEndListeners();

}  // namespace zv
