#pragma once

#include <cstdint>
#include <unordered_map>

#include "author/careful_player.h"

namespace zv {
class Random;
}

namespace zv::author {

class BoardModel;

/// How many taps the planning player looks ahead: the one it makes and the next. Looking one further, it wins the
/// campaign's hard and extreme levels nearly always, far more often than people who plan do.
constexpr int kPlanningDepth = 2;

/// How often the planning player goes back to a board before it would rather risk a loss.
constexpr int kPlanningPatience = 3;

/// What the planning player remembers of its game.
struct PlanningMemory {
  /// For the taps that come out even.
  CarefulMemory careful;
  /// The boards that it has had before it in this game, and how often.
  std::unordered_map<std::uint64_t, int> seen;
};

/// A player who thinks a few taps ahead before each one, as a thoughtful person does after the tutorials. It plays
/// each sequence of up to `depth` taps in its head and takes the first tap of the best: a win, the sooner the better;
/// failing that the tidiest board with the most room on the road; a loss, the later the better, only when every way
/// loses. A board that it has had before counts for less each time, and after `kPlanningPatience` times for no more
/// than a loss: moving animals to and fro gets it nowhere, and sooner or later it takes its chance. Taps that come out
/// even go to the careful player's order. Gives the box to tap, or -1 when no tap would let an animal out.
int ChooseByPlanning(const BoardModel& board, PlanningMemory& memory, Random& dice, int depth = kPlanningDepth);

}  // namespace zv::author
