#pragma once

#include "core/types/game_state.h"
#include "core/types/revive_type.h"

// What the campaign and the board tell each other, through the `WorldMessenger`.
namespace zv {

/// The board is to load the level of that id.
struct StartLoadLevelMessage {
  int Level = 0;
};

/// The board is built and play begins. `Level` is not filled.
struct StartLevelMessage {
  int Level = 0;
};

struct StateChangeMessage {
  GameState PreviousState = GameState::Idle;
  GameState NewState = GameState::Idle;
};

struct ReviveMessage {
  ReviveType Type = ReviveType::AddCapacity;
  int AddCapacityAmount = 0;
};

/// An attempt at a level is over.
struct EndGameStatusMessage {
  EndGameStatus Status = EndGameStatus::LOSE;
  bool HasInteracted = false;
  int Attempt = 0;
  /// In seconds.
  float PlayTime = 0;
};

/// The level number that the player sees has changed.
struct ChangeLevelMessage {
  int NewLevel = 0;
};

/// The gameplay screen is to take no taps, or take them again.
struct BlockUIMessage {
  bool IsBlock = false;
};

}  // namespace zv
