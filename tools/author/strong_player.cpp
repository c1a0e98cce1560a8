#include "author/strong_player.h"

#include <algorithm>
#include <unordered_map>

#include "author/model_players.h"
#include "engine/base/random.h"

namespace zv::author {
namespace {

constexpr int kWin = 1'000'000;
/// How many groups nearer its end a board has to come before a search that failed is tried again.
constexpr int kRetryAfter = 3;
/// How far ahead it plans while no search shows it a win: as the planning player does. Three taps lose more often
/// on boards whose hidden animals no filling guesses well.
constexpr int kFallbackDepth = kPlanningDepth;

std::uint64_t Mix(std::uint64_t value) {
  value += 0x9E37'79B9'7F4A'7C15;
  value = (value ^ (value >> 30)) * 0xBF58'476D'1CE4'E5B9;
  value = (value ^ (value >> 27)) * 0x94D0'49BB'1331'11EB;
  return value ^ (value >> 31);
}

/// A moment of a tap, the same for boards that look the same (`seen` is the board's `SeenHash`): the player picks among
/// moments it can tell apart.
std::uint64_t MomentOf(std::uint64_t seen, int box, int moment) {
  return Mix(seen ^ Mix(static_cast<std::uint64_t>(box) * 64 + static_cast<std::uint64_t>(moment) + 1));
}

/// The planner's measure of a board, without its look ahead: few groups to sort, room on the road, no animal that no
/// pen waits for.
int Worth(const BoardModel& board) {
  if (board.IsWon()) return kWin;
  if (board.IsLost()) return -kWin;
  return -4 * board.Disorder() - board.Homeless() + 3 * board.RoadRoom();
}

struct Child {
  TimedTap tap;
  BoardModel board;
  int worth = 0;
};

/// Every tap that does not lose at once, at each moment that makes a difference, the most promising first.
std::vector<Child> ChildrenOf(const BoardModel& board, int moments) {
  std::vector<Child> children;
  const std::uint64_t seen = board.SeenHash();
  std::vector<std::uint64_t> hashes;
  for (int box = 0; box < board.BoxCount(); ++box) {
    if (!board.CanTap(box)) continue;
    const std::size_t firstOfBox = children.size();
    for (int moment = 0; moment < moments; ++moment) {
      Child child{{box, MomentOf(seen, box, moment)}, board};
      Random dice(child.tap.moment);
      const bool isCertain = child.board.Tap(box, dice);
      const std::uint64_t hash = moment == 0 && isCertain ? 0 : child.board.Hash();
      const bool isKnown = std::any_of(hashes.begin() + static_cast<std::ptrdiff_t>(firstOfBox), hashes.end(),
                                       [&](std::uint64_t other) { return other == hash; });
      if (!child.board.IsLost() && !isKnown) {
        child.worth = Worth(child.board);
        children.push_back(std::move(child));
        hashes.push_back(hash);
      }
      if (isCertain) break;
    }
  }
  std::ranges::stable_sort(children, [](const Child& a, const Child& b) { return a.worth > b.worth; });
  return children;
}

/// A depth-first search for a win on a board without secrets, within a number of taps played in its head. A board that
/// it has searched from once is not searched again.
class Solver {
 public:
  Solver(int taps, int moments) : _left(taps), _moments(moments) {}

  void Allow(int taps) { _left = taps; }

  /// Appends a win to `line` in at most `reach` more taps; false when none was found. A win that wanders is no plan:
  /// the reach is what the board seems to need and a little more.
  bool Win(const BoardModel& board, std::vector<TimedTap>& line) { return Win(board, line, ReachOf(board)); }

 private:
  static int ReachOf(const BoardModel& board) { return 2 * std::max(board.Disorder(), 1) + kSpareTaps; }

  bool Win(const BoardModel& board, std::vector<TimedTap>& line, int reach) {
    if (board.IsWon()) return true;
    if (_left <= 0 || reach <= 0) return false;
    // A board searched before with as much reach or more has nothing new to give.
    auto [searched, isNew] = _searched.try_emplace(board.Hash(), reach);
    if (!isNew && searched->second >= reach) return false;
    searched->second = reach;
    std::vector<Child> children = ChildrenOf(board, _moments);
    _left -= static_cast<int>(children.size());
    for (Child& child : children) {
      line.push_back(child.tap);
      if (Win(child.board, line, reach - 1)) return true;
      line.pop_back();
      if (_left <= 0) return false;
    }
    return false;
  }

  static constexpr int kSpareTaps = 6;
  int _left;
  int _moments;
  std::unordered_map<std::uint64_t, int> _searched;
};

bool HasSecrets(const BoardModel& board) { return board.SeenHash() != board.Hash(); }

}  // namespace

StrongBudget BudgetFor(const BoardModel& board) {
  if (board.BoxCount() <= 7) return {.guesses = 8, .taps = 3000};
  if (board.BoxCount() <= 10) return {.guesses = 6, .taps = 2000};
  return {.guesses = 4, .taps = 1500};
}

TimedTap ChooseStrongly(const BoardModel& board, StrongMemory& memory, Random& dice) {
  const StrongBudget budget = BudgetFor(board);
  const std::uint64_t seen = board.SeenHash();
  const int count = HasSecrets(board) ? budget.guesses : 1;
  // A filling that what has come to light contradicts is drawn anew.
  memory.guesses.resize(std::min(memory.guesses.size(), static_cast<std::size_t>(count)),
                        StrongMemory::Guess{board, {}});
  for (int index = 0; index < count; ++index) {
    if (index < std::ssize(memory.guesses) && memory.guesses[index].board.SeenHash() == seen) continue;
    Random filling(Mix(memory.seed ^ Mix(++memory.drawn)));
    // Half the fillings keep the rows out of sight together, as most rows in sight are; the others mix them freely.
    const bool byRows = index % 2 == 0;
    StrongMemory::Guess fresh{byRows ? board.AsSeenByRows(filling) : board.AsSeen(filling), {}};
    if (index < std::ssize(memory.guesses)) {
      memory.guesses[index] = std::move(fresh);
    } else {
      memory.guesses.push_back(std::move(fresh));
    }
  }
  // After a search that found no win, it searches again once the board has come a few taps nearer its end or shown
  // something new: until then it plans a few taps ahead, as the planning player does.
  const int disorder = board.Disorder();
  const bool isRevealed = board.Unseen() != memory.unseenAt;
  const bool searches = memory.failedAt < 0 || isRevealed || disorder <= memory.failedAt - kRetryAfter;
  std::vector<TimedTap> candidates;
  for (StrongMemory::Guess& guess : memory.guesses) {
    if (guess.win.empty() && searches) {
      Solver solver(budget.taps, budget.moments);
      std::vector<TimedTap> line;
      if (solver.Win(guess.board, line)) guess.win = std::move(line);
    }
    if (!guess.win.empty() && std::ranges::count(candidates, guess.win.front()) == 0) {
      candidates.push_back(guess.win.front());
    }
  }
  // Where what it cannot see sends it back to a board again and again, its plans mislead it: it plans as the planning
  // player does, who takes its chance after a few times.
  const auto visits = memory.planning.seen.find(board.Hash());
  const bool isGoingRound = visits != memory.planning.seen.end() && visits->second >= kPlanningPatience;
  if (candidates.empty() || isGoingRound) {
    if (searches && candidates.empty()) {
      memory.failedAt = disorder;
      memory.unseenAt = board.Unseen();
    }
    const int box = ChooseByPlanning(board, memory.planning, dice, kFallbackDepth);
    return {box, box < 0 ? 0 : MomentOf(seen, box, 0)};
  }
  memory.failedAt = -1;
  const bool isAgreed = std::ranges::all_of(memory.guesses, [&](const StrongMemory::Guess& guess) {
    return !guess.win.empty() && guess.win.front() == candidates.front();
  });
  if (isAgreed) {
    ++memory.planning.seen[board.Hash()];
    return candidates.front();
  }
  // The tap that the planner would make is a candidate too, and wins the ties: where the fillings do not tell the taps
  // apart, a look a few taps ahead on the board as it is seen does.
  PlanningMemory planning = memory.planning;
  Random planningDice(Mix(memory.seed ^ seen));
  if (const int box = ChooseByPlanning(board, planning, planningDice); box >= 0) {
    const TimedTap planned{box, MomentOf(seen, box, 0)};
    std::erase(candidates, planned);
    candidates.insert(candidates.begin(), planned);
  }
  // Each first tap is tried on every filling: the one that wins on the most is taken, ties to the earlier. The wins
  // that it found go on as the fillings' plans.
  std::size_t best = 0;
  int bestScore = -1;
  std::vector<std::vector<TimedTap>> bestWins;
  for (std::size_t index = 0; index < candidates.size(); ++index) {
    const TimedTap& candidate = candidates[index];
    int score = 0;
    std::vector<std::vector<TimedTap>> wins;
    for (const StrongMemory::Guess& guess : memory.guesses) {
      std::vector<TimedTap>& win = wins.emplace_back();
      BoardModel next = guess.board;
      Random moment(candidate.moment);
      next.Tap(candidate.box, moment);
      if (!guess.win.empty() && guess.win.front() == candidate) {
        win = guess.win;
      } else if (!next.IsLost()) {
        win.push_back(candidate);
        Solver solver(budget.taps, budget.moments);
        if (!solver.Win(next, win)) win.clear();
      }
      if (!win.empty()) ++score;
    }
    if (score > bestScore) {
      bestScore = score;
      best = index;
      bestWins = std::move(wins);
    }
  }
  ++memory.planning.seen[board.Hash()];
  for (std::size_t index = 0; index < memory.guesses.size(); ++index) {
    memory.guesses[index].win = std::move(bestWins[index]);
  }
  return candidates[best];
}

void FollowStrongTap(StrongMemory& memory, const TimedTap& tap) {
  for (StrongMemory::Guess& guess : memory.guesses) {
    if (!guess.win.empty() && guess.win.front() == tap) {
      guess.win.erase(guess.win.begin());
    } else {
      guess.win.clear();
    }
    Random moment(tap.moment);
    guess.board.Tap(tap.box, moment);
  }
}

}  // namespace zv::author
