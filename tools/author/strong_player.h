#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "author/board_model.h"
#include "author/planning_player.h"

namespace zv::author {

/// A tap and its moment: the seed of the dice that say where the waiting animals are when it is made. A person who
/// waits for the animal it wants to come round chooses the moment as well as the box.
struct TimedTap {
  int box = -1;
  std::uint64_t moment = 0;

  bool operator==(const TimedTap&) const = default;
};

/// Makes the tap on `board` at its moment; true when its outcome did not depend on the moment.
bool PlayTimedTap(BoardModel& board, const TimedTap& tap);

/// How much the strong player thinks before a tap.
struct StrongBudget {
  /// Fillings of what is out of sight that it imagines, each consistent with what it sees and counts.
  int guesses = 6;
  /// The taps that it may play in its head on one filling, for one decision.
  int taps = 4000;
  /// The moments at which it considers a tap whose outcome depends on where the waiting animals are.
  int moments = 2;
  /// The taps that it may play in its head to see what one tap on one filling comes to.
  int lookTaps = 200;
};

/// The budget for a board: fewer fillings and shorter looks where more boxes make each one dearer to think through.
StrongBudget BudgetFor(const BoardModel& board);

/// What the strong player remembers of its game: the fillings that it imagines, each with the win that it found there.
struct StrongMemory {
  explicit StrongMemory(std::uint64_t seed) : seed(seed) {}

  struct Guess {
    BoardModel board;
    /// The taps still to come of a win on that filling; empty when none is known.
    std::vector<TimedTap> win;
  };

  /// Its own dice, so that a game is the same for the same seed.
  std::uint64_t seed;
  std::vector<Guess> guesses;
  /// For the planning player's tap, which wins the ties.
  PlanningMemory planning;
  /// Fillings drawn so far, so that a new one is never an old one again.
  std::uint64_t drawn = 0;
  /// The disorder of the board at the last search that found no win, or -1; and how many animals were out of sight.
  int failedAt = -1;
  int unseenAt = 0;
  /// The boards as it saw them (their `SeenHash`) before its taps, and how often.
  std::unordered_map<std::uint64_t, int> visits;
  /// The taps that it has played in its head so far.
  std::int64_t spent = 0;
};

/// A player at least as strong as a careful person. It sees only what the screen shows; what is out of sight (shrouded
/// animals, towels, closed crates) it fills in several ways consistent with the colours that it sees and counts and
/// with how a level is dealt, and on each filling searches, best first and to the end of the level where the budget
/// allows, for a win, choosing the moment of each tap as well as the box; fillings that look the same, it plays alike.
/// Where the fillings' wins do not agree it looks a little way ahead from every tap on every filling and takes the tap
/// that wins on the most, and leads to the best boards. It draws a filling anew whenever what is uncovered contradicts
/// it. Gives a box of -1 when no tap would let an animal out.
TimedTap ChooseStrongly(const BoardModel& board, StrongMemory& memory, Random& dice);

/// Tells the memory which tap was made, so that the fillings follow it; call it after each tap.
void FollowStrongTap(StrongMemory& memory, const TimedTap& tap);

}  // namespace zv::author
