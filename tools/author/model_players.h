#pragma once

#include <optional>
#include <vector>

#include "board/authoring/level_source.h"

namespace zv {
class Random;
}

namespace zv::author {

/// A player who has not won after so many taps is going round in circles.
constexpr int kTapLimit = 400;

/// Each waits for the board to settle before each tap, and uses no booster.
enum class Player {
  /// Taps any box that would let an animal out.
  Random,
  /// Looks first: see `ChooseCarefully`.
  Careful,
  /// Thinks a few taps ahead: see `ChooseByPlanning`.
  Planning,
  /// Searches to the end over what it cannot see: see `ChooseStrongly`.
  Strong,
};

/// How games ended, as shares of all; the rest were lost, with the road full and nothing left to move.
struct Outcomes {
  float won = 0;
  /// Neither won nor lost: no tap was left, or none that led anywhere in `kTapLimit` taps.
  float stranded = 0;

  float Lost() const { return 1 - won - stranded; }
};

/// How one game went.
struct GameRecord {
  bool won = false;
  bool lost = false;
  int taps = 0;
};

/// Plays so many games on the model, and keeps each game's record in `records` when it is given.
Outcomes PlayOnModel(const VarUrizlevelData& level, Player player, int games, Random& dice,
                     std::vector<GameRecord>* records = nullptr);

/// Whether some way of playing the first taps ends on a board where every tap loses at once, or none is left: a trap
/// that no player should meet so early. `taps` is how many first taps are tried.
bool HasEarlyDeadEnd(const VarUrizlevelData& level, int taps = 3);

/// A short win on the model, in which no tap depends on its moment; nothing when a brief search finds none. Other dice
/// may find another.
std::optional<std::vector<SolutionTap>> FindSolution(const VarUrizlevelData& level, Random& dice);

}  // namespace zv::author
