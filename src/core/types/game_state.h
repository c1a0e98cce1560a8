#pragma once

#include "engine/values/enum.h"

namespace zv {

/// The state of the current level.
ZV_ENUM(GameState, Idle, Playing, Win, Lose, GoToLobby);

/// How a level ended.
ZV_ENUM(EndGameStatus, OUT_GAME = -1, LOSE = 0, WIN = 1, RETRY = 2);

}  // namespace zv
