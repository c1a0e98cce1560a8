/*
 * Plays whole games on copies of a board model and searches the same model for early traps and for
 * wins. Games in one call share a starting board and one stream of dice, so each draw affects what
 * follows. The trap search seeds its guesses from the board's hash and leaves the caller's dice
 * alone, while the win search is best-first and draws from them.
 */
#include "author/model_players.h"

#include <deque>
#include <queue>
#include <tuple>
#include <unordered_set>

#include "author/board_model.h"
#include "author/planning_player.h"
#include "author/strong_player.h"
#include "engine/base/random.h"

namespace zv::author {
namespace {

constexpr std::size_t kSearchLimit = 20'000;
/// Against 1 for each tap made: the search is greedy, but does not wander.
constexpr int kWeightOfDisorder = 3;

/// The box that the player taps, or -1 when no tap would let an animal out.
int ChooseOnModel(const BoardModel& board, Player player, std::vector<int>& boxes, PlanningMemory& memory,
                  Random& dice) {
  if (player == Player::Planning) return ChooseByPlanning(board, memory, dice);
  if (player == Player::Random) {
    dice.Shuffle(boxes);
    const auto choice = std::ranges::find_if(boxes, [&](int box) { return board.CanTap(box); });
    return choice == boxes.end() ? -1 : *choice;
  }
  std::vector<TapView> taps;
  for (const int box : boxes) {
    if (board.CanTap(box)) taps.push_back(board.Look(box));
  }
  // The choice is an index into `taps`, not a box number, hence the lookup before returning.
  const int choice = ChooseCarefully(taps, board.RoadRoom(), board.Hash(), memory.careful, dice);
  return choice < 0 ? -1 : taps[choice].box;
}

/// Gives the number of taps made.
int PlayOut(BoardModel& board, Player player, Random& dice) {
  if (player == Player::Strong) {
    StrongMemory memory(dice.Next());
    int taps = 0;
    for (; taps < kTapLimit && !board.IsWon() && !board.IsLost(); ++taps) {
      const TimedTap tap = ChooseStrongly(board, memory, dice);
      // Leaves before the increment, so a failed choice is not counted as a tap.
      if (tap.box < 0) break;
      // It taps at the moment that it chose.
      PlayTimedTap(board, tap);
      FollowStrongTap(memory, tap);
    }
    return taps;
  }
  std::vector<int> boxes;
  // A negative count cast to an unsigned size would become an enormous reservation.
  boxes.reserve(static_cast<std::size_t>(std::max(board.BoxCount(), 0)));
  for (int box = 0; box < board.BoxCount(); ++box) boxes.push_back(box);
  PlanningMemory memory;
  int taps = 0;
  for (; taps < kTapLimit && !board.IsWon() && !board.IsLost(); ++taps) {
    const int box = ChooseOnModel(board, player, boxes, memory, dice);
    if (box < 0) break;
    board.Tap(box, dice);
  }
  return taps;
}

/// A board that the search has reached, and how.
struct Position {
  BoardModel board;
  // Null only for the starting board. Otherwise it points into the deque of positions, which must
  // outlive the chain.
  const Position* before = nullptr;
  int tappedBox = 0;
  int taps = 0;
};

std::vector<SolutionTap> TapsTo(const Position& end) {
  std::vector<SolutionTap> taps;
  for (const Position* at = &end; at->before; at = at->before) taps.push_back({.box = at->tappedBox});
  std::ranges::reverse(taps);
  return taps;
}

/// Every tap on the board loses at once, or there is none.
bool IsDeadEnd(const BoardModel& board) {
  for (int box = 0; box < board.BoxCount(); ++box) {
    if (!board.CanTap(box)) continue;
    BoardModel next = board;
    Random guess(board.Hash() + static_cast<std::uint64_t>(box));
    next.Tap(box, guess);
    if (!next.IsLost()) return false;
  }
  return true;
}

bool LeadsToDeadEnd(const BoardModel& board, int taps, std::unordered_set<std::uint64_t>& seen) {
  // The taps left are part of the key, because a board met with one tap left must be searched
  // again when met with two. Hash 5 gives 41 and 42. Counts from 0 to 7 fit without running into
  // the next hash.
  if (board.IsWon() || board.IsLost() || !seen.insert(board.Hash() * 8 + static_cast<std::uint64_t>(taps)).second) {
    return false;
  }
  // Tested before the count of taps, so with 3 taps the boards after 0, 1, 2 and 3 taps are all
  // examined.
  if (IsDeadEnd(board)) return true;
  if (taps == 0) return false;
  for (int box = 0; box < board.BoxCount(); ++box) {
    if (!board.CanTap(box)) continue;
    BoardModel next = board;
    Random guess(board.Hash() + static_cast<std::uint64_t>(box));
    next.Tap(box, guess);
    if (LeadsToDeadEnd(next, taps - 1, seen)) return true;
  }
  return false;
}

}  // namespace

bool HasEarlyDeadEnd(const VarUrizlevelData& level, int taps) {
  std::unordered_set<std::uint64_t> seen;
  return LeadsToDeadEnd(BoardModel(level), taps, seen);
}

Outcomes PlayOnModel(const VarUrizlevelData& level, Player player, int games, Random& dice,
                     std::vector<GameRecord>* records) {
  const BoardModel start(level);
  float won = 0;
  float stranded = 0;
  for (int game = 0; game < games; ++game) {
    BoardModel board = start;
    const int taps = PlayOut(board, player, dice);
    if (records) records->push_back({.won = board.IsWon(), .lost = board.IsLost(), .taps = taps});
    if (board.IsWon()) {
      ++won;
    } else if (!board.IsLost()) {
      ++stranded;
    }
  }
  // `games` must be above zero. Of 10 games with 6 won and 1 stranded, the shares are 0.6 and 0.1,
  // leaving 0.3 lost.
  return {won / static_cast<float>(games), stranded / static_cast<float>(games)};
}

std::optional<std::vector<SolutionTap>> FindSolution(const VarUrizlevelData& level, Random& dice) {
  // A cost, a lot that breaks ties, and an index into `positions`.
  using Lead = std::tuple<int, std::uint64_t, std::size_t>;
  std::priority_queue<Lead, std::vector<Lead>, std::greater<>> leads;
  // A deque keeps references to its elements valid as it grows at the end; `from` and every
  // `before` rely on that.
  std::deque<Position> positions{{BoardModel(level)}};
  std::unordered_set<std::uint64_t> seen{positions.front().board.Hash()};
  leads.emplace(0, 0, 0);

  while (!leads.empty() && positions.size() < kSearchLimit) {
    const Position& from = positions[std::get<2>(leads.top())];
    leads.pop();
    for (int box = 0; box < from.board.BoxCount(); ++box) {
      if (!from.board.CanTap(box)) continue;
      Position next{from.board, &from, box, from.taps + 1};
      if (!next.board.Tap(box, dice) || next.board.IsLost() || !seen.insert(next.board.Hash()).second) continue;
      if (next.board.IsWon()) return TapsTo(next);
      // Must precede the push: the present size is the index that `next` will get. Four taps with
      // disorder 5 cost 19 and go ahead of two taps with disorder 6, at 20.
      leads.emplace(next.taps + next.board.Disorder() * kWeightOfDisorder, dice.Next(), positions.size());
      positions.push_back(std::move(next));
    }
  }
  // Also reached at the search limit, so it does not prove that the level has no win.
  return std::nullopt;
}

}  // namespace zv::author
