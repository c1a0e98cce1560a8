#pragma once

#include <optional>
#include <vector>

#include "board/authoring/level_source.h"

namespace zv {
class Random;
}

namespace zv::author {

/// A random player who has not won after so many taps is going round in circles.
constexpr int kRandomTapLimit = 400;

/// How games of random taps ended, as shares of all; the rest jammed the road.
struct RandomPlay {
  float won = 0;
  /// Neither won nor lost: no tap was left, or none that leads anywhere.
  float stranded = 0;
};

/// Plays the model as someone who waits for the board to settle and then taps any box that would let an animal out.
RandomPlay PlayAtRandom(const VarUrizlevelData& level, int games, Random& dice);

/// A short win on the model, in which no tap depends on its moment; nothing when a brief search finds none. Other dice
/// may find another.
std::optional<std::vector<SolutionTap>> FindSolution(const VarUrizlevelData& level, Random& dice);

}  // namespace zv::author
