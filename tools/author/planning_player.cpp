#include "author/planning_player.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "author/board_model.h"
#include "engine/base/random.h"

namespace zv::author {
namespace {

/// Far beyond what any board without a win or a loss is worth.
constexpr int kWin = 1'000'000;
/// A board that is neither won nor lost, with no tap left.
constexpr int kStuck = -kWin / 2;
/// A group of animals still to sort costs as much as so many places on the road.
constexpr int kWeightOfDisorder = 4;
/// A free place on the road: animals left waiting there are a risk, even where their box grows tidier.
constexpr int kWeightOfRoom = 3;
/// A place on the road taken by an animal that no pen waits for costs this much more than one taken by an animal that
/// waits for a pen with no room yet: it stays until a pen empties.
constexpr int kWeightOfHomeless = 1;
/// Going back to a board that it has had before: that way has been tried.
constexpr int kRepeated = 3 * kWeightOfDisorder;

/// What a board at the end of a sequence is worth, the sequence so many taps long.
int Worth(const BoardModel& board, int taps) {
  if (board.IsWon()) return kWin - taps;
  if (board.IsLost()) return -kWin + taps;
  // A board on which every tap fills the road or changes nothing is all but lost, however tidy it looks.
  if (!board.HasWayOn()) return kStuck;
  return -kWeightOfDisorder * board.Disorder() - kWeightOfHomeless * board.Homeless() +
         kWeightOfRoom * board.RoadRoom();
}

class Planner {
 public:
  /// The best that the taps from that board can come to in `left` more taps, `taps` having been made.
  int Best(const BoardModel& board, int taps, int left) {
    if (left == 0 || board.IsWon() || board.IsLost()) return Worth(board, taps);
    const std::uint64_t key = board.Hash() * 31 + static_cast<std::uint64_t>(left);
    if (const auto known = _known.find(key); known != _known.end()) return known->second;
    // With no tap left it is stuck; where every tap loses, the latest loss is the best.
    std::optional<int> best;
    for (int box = 0; box < board.BoxCount(); ++box) {
      if (board.CanTap(box)) best = std::max(best.value_or(-kWin), After(board, box, taps, left));
    }
    return _known.emplace(key, best.value_or(kStuck)).first->second;
  }

  /// The best that a tap on that box can come to.
  int After(const BoardModel& board, int box, int taps, int left) {
    BoardModel next = board;
    // Where waiting animals happen to be is beyond foresight: any one guess will do, the same for the same board.
    Random guess(board.Hash() + static_cast<std::uint64_t>(box));
    next.Tap(box, guess);
    // It reckons with the animals under a shroud as they are. Stopping where one comes off, and judging the board
    // there, would be fair in what it knows but not in what it weighs: the taps that uncover would get one look while
    // the others get the best of two, and it would shun them, losing levels that a careful player wins.
    return Best(next, taps + 1, left - 1);
  }

 private:
  std::unordered_map<std::uint64_t, int> _known;
};

}  // namespace

int ChooseByPlanning(const BoardModel& board, PlanningMemory& memory, Random& dice, int depth) {
  ++memory.seen[board.Hash()];
  // It plans on what it sees: what is out of sight is a guess, the same for the same board.
  Random imagination(board.Hash());
  const BoardModel asSeen = board.AsSeen(imagination);
  Planner planner;
  std::vector<TapView> best;
  int bestWorth = 0;
  for (int box = 0; box < board.BoxCount(); ++box) {
    if (!board.CanTap(box)) continue;
    BoardModel next = board;
    Random guess(board.Hash() + static_cast<std::uint64_t>(box));
    next.Tap(box, guess);
    int worth = planner.After(asSeen, box, 0, depth);
    const auto before = memory.seen.find(next.Hash());
    const int times = before == memory.seen.end() ? 0 : before->second;
    if (times >= kPlanningPatience && worth < kWin / 2) {
      worth = -kWin;
    } else if (worth > -kWin / 2 && worth < kWin / 2) {
      worth -= kRepeated * times;
    }
    if (best.empty() || worth > bestWorth) {
      best.clear();
      bestWorth = worth;
    }
    if (worth == bestWorth) best.push_back(board.Look(box));
  }
  const int choice = ChooseCarefully(best, board.RoadRoom(), board.Hash(), memory.careful, dice);
  return choice < 0 ? -1 : best[choice].box;
}

}  // namespace zv::author
