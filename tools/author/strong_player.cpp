#include "author/strong_player.h"

#include <algorithm>
#include <deque>
#include <queue>
#include <unordered_set>

#include "author/model_players.h"
#include "engine/base/random.h"

namespace zv::author {
namespace {

constexpr int kWin = 1'000'000;
/// How many groups nearer its end a board has to come before a search that failed is tried again.
constexpr int kRetryAfter = 3;
/// The first look at a tap takes this share of the taps that a longer one takes; the longer one is for this many taps.
constexpr int kGlance = 4;
constexpr int kShortlist = 3;
/// The taps that it may play in its head over a game before it thinks half as much about each tap; after twice as
/// many, a quarter as much.
constexpr std::int64_t kAllowance = 450'000;
/// Going back to a board that it has seen before: that way has been tried. As much as three groups.
constexpr int kRepeated = 12;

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
      const bool isCertain = PlayTimedTap(child.board, child.tap);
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

/// What a search from a board came to.
struct Outlook {
  bool isWon = false;
  /// A win's length, or the best that a board in reach was worth, the taps to it counted against it.
  int worth = -kWin;
  /// The taps played in its head.
  int taps = 0;
};

/// A search on a board without secrets, within a number of taps played in its head. It takes the board nearest a win
/// first, its measure weighed against the taps made to reach it, and never searches from a board twice. A win that
/// wanders is no plan: it has to come within what the board seems to need and a little more. The win, when it finds
/// one, is appended to `line`.
Outlook Search(const BoardModel& start, int taps, int moments, std::vector<TimedTap>& line) {
  if (start.IsWon()) return {true, kWin, 0};
  if (start.IsLost()) return {};
  constexpr int kSpareTaps = 6;
  // A tap made counts for a third of a free place on the road, a quarter of a group sorted: the search is greedy, but
  // does not wander.
  constexpr int kWeightOfTaps = 1;
  const int reach = 2 * std::max(start.Disorder(), 1) + kSpareTaps;
  struct Node {
    BoardModel board;
    int before;
    TimedTap tap;
    int taps;
  };
  std::deque<Node> nodes{{start, -1, {}, 0}};
  std::unordered_set<std::uint64_t> searched{start.Hash()};
  // The cost of a board, and its place in `nodes`: the earlier first of two alike.
  using Lead = std::pair<int, int>;
  std::priority_queue<Lead, std::vector<Lead>, std::greater<>> leads;
  leads.emplace(-Worth(start), 0);
  // A board counts for what it is worth once a tap is seen to lead on from it, or while it waits to be searched from.
  int best = -kWin / 2;
  int left = taps;
  while (!leads.empty() && left > 0) {
    const auto [cost, from] = leads.top();
    leads.pop();
    const int made = nodes[from].taps + 1;
    if (made > reach) continue;
    std::vector<Child> children = ChildrenOf(nodes[from].board, moments);
    left -= static_cast<int>(children.size());
    if (!children.empty()) best = std::max(best, -cost);
    for (Child& child : children) {
      if (!searched.insert(child.board.Hash()).second) continue;
      const bool isWon = child.board.IsWon();
      nodes.push_back({std::move(child.board), from, child.tap, made});
      const int at = static_cast<int>(nodes.size()) - 1;
      if (isWon) {
        const std::size_t end = line.size();
        for (int node = at; nodes[node].before >= 0; node = nodes[node].before) line.push_back(nodes[node].tap);
        std::reverse(line.begin() + static_cast<std::ptrdiff_t>(end), line.end());
        return {true, kWin - made, taps - left};
      }
      leads.emplace(kWeightOfTaps * made - child.worth, at);
    }
  }
  if (!leads.empty()) best = std::max(best, -leads.top().first);
  return {false, best, taps - left};
}

/// Fillings that look the same are played alike, as a person who cannot tell them apart has to. The wins in `wins`, one
/// for each filling, each begin with the tap that left that filling's board in `boards`, and are walked on together:
/// where fillings that look the same would go on with different taps, the tap that most of them make (the earliest of
/// two alike) is played on all of them, and each of the others searches again from the board that it leaves. A
/// filling whose win does not survive that loses it, and `worths` takes what its search came to.
void PlayAlike(std::vector<BoardModel> boards, std::vector<std::vector<TimedTap>>& wins, std::vector<int>& worths,
               int taps, int moments, std::int64_t& spent) {
  constexpr int kLongestWalk = 200;
  const std::size_t count = boards.size();
  // How far along its win each filling is.
  std::vector<std::size_t> at(count, 1);
  const auto isGoing = [&](std::size_t index) { return at[index] < wins[index].size(); };
  bool isMoving = true;
  for (int step = 0; isMoving && step < kLongestWalk; ++step) {
    isMoving = false;
    std::vector<bool> isPlayed(count, false);
    for (std::size_t first = 0; first < count; ++first) {
      if (isPlayed[first] || !isGoing(first)) continue;
      std::vector<std::size_t> alike;
      for (std::size_t other = first; other < count; ++other) {
        if (!isPlayed[other] && isGoing(other) && boards[other].SeenHash() == boards[first].SeenHash()) {
          alike.push_back(other);
        }
      }
      TimedTap chosen = wins[first][at[first]];
      std::ptrdiff_t most = 0;
      for (const std::size_t member : alike) {
        isPlayed[member] = true;
        const TimedTap& tap = wins[member][at[member]];
        const std::ptrdiff_t agree =
            std::ranges::count_if(alike, [&](std::size_t other) { return wins[other][at[other]] == tap; });
        if (agree > most) {
          most = agree;
          chosen = tap;
        }
      }
      for (const std::size_t member : alike) {
        std::vector<TimedTap>& win = wins[member];
        const bool isOwn = win[at[member]] == chosen;
        PlayTimedTap(boards[member], chosen);
        ++at[member];
        if (!isOwn) {
          win.resize(at[member] - 1);
          win.push_back(chosen);
          const Outlook outlook = boards[member].IsLost() ? Outlook{} : Search(boards[member], taps, moments, win);
          spent += outlook.taps;
          if (!outlook.isWon) {
            win.clear();
            worths[member] = outlook.worth;
            continue;
          }
        }
        isMoving = true;
      }
    }
  }
}

bool HasSecrets(const BoardModel& board) { return board.SeenHash() != board.Hash(); }

}  // namespace

bool PlayTimedTap(BoardModel& board, const TimedTap& tap) {
  Random moment(tap.moment);
  return board.Tap(tap.box, moment);
}

StrongBudget BudgetFor(const BoardModel& board) {
  if (board.BoxCount() <= 7) return {.guesses = 8, .taps = 1000, .lookTaps = 800};
  if (board.BoxCount() <= 9) return {.guesses = 6, .taps = 1000, .lookTaps = 400};
  return {.guesses = 6, .taps = 1500, .lookTaps = 200};
}

TimedTap ChooseStrongly(const BoardModel& board, StrongMemory& memory, Random& dice) {
  StrongBudget budget = BudgetFor(board);
  // A game that has given it much to think about gets less thought for each tap that follows.
  for (const std::int64_t allowance : {kAllowance, 2 * kAllowance}) {
    if (memory.spent <= allowance) break;
    budget.taps /= 2;
    budget.lookTaps /= 2;
  }
  const std::uint64_t seen = board.SeenHash();
  const int count = HasSecrets(board) ? budget.guesses : 1;
  // A filling that what has come to light contradicts is drawn anew.
  memory.guesses.resize(std::min(memory.guesses.size(), static_cast<std::size_t>(count)),
                        StrongMemory::Guess{board, {}});
  for (int index = 0; index < count; ++index) {
    if (index < std::ssize(memory.guesses) && memory.guesses[index].board.SeenHash() == seen) continue;
    Random filling(Mix(memory.seed ^ Mix(++memory.drawn)));
    // Every filling puts a row of one colour under each towel. Half the fillings make a shrouded row one of one colour
    // as often as the rows in sight are; the others mix what the shrouds hide freely.
    const bool byRows = index % 2 == 0;
    StrongMemory::Guess fresh{board.AsDeduced(filling, byRows), {}};
    if (index < std::ssize(memory.guesses)) {
      memory.guesses[index] = std::move(fresh);
    } else {
      memory.guesses.push_back(std::move(fresh));
    }
  }
  const int visits = memory.visits[seen]++;
  // After a search that found no win, it searches again once the board has come a few taps nearer its end or shown
  // something new: until then it looks a few taps ahead on every filling.
  const int disorder = board.Disorder();
  const bool isRevealed = board.Unseen() != memory.unseenAt;
  const bool searches = memory.failedAt < 0 || isRevealed || disorder <= memory.failedAt - kRetryAfter;
  bool isAnyWon = false;
  for (StrongMemory::Guess& guess : memory.guesses) {
    if (guess.win.empty() && searches) {
      std::vector<TimedTap> line;
      const Outlook outlook = Search(guess.board, budget.taps, budget.moments, line);
      memory.spent += outlook.taps;
      if (outlook.isWon) guess.win = std::move(line);
    }
    isAnyWon = isAnyWon || !guess.win.empty();
  }
  if (searches) {
    memory.failedAt = isAnyWon ? -1 : disorder;
    memory.unseenAt = board.Unseen();
  }
  const bool isAgreed = std::ranges::all_of(memory.guesses, [&](const StrongMemory::Guess& guess) {
    return !guess.win.empty() && guess.win.front() == memory.guesses.front().win.front();
  });
  // Where what it cannot see sends it back to a board again and again, its plans mislead it.
  if (isAgreed && visits < kPlanningPatience) {
    // The fillings agree on the tap; their wins have to agree on the taps after it too, for as long as nothing has come
    // to light to tell them apart.
    std::vector<BoardModel> after;
    std::vector<std::vector<TimedTap>> wins;
    std::vector<int> worths(memory.guesses.size(), 0);
    for (const StrongMemory::Guess& guess : memory.guesses) {
      PlayTimedTap(after.emplace_back(guess.board), guess.win.front());
      wins.push_back(guess.win);
    }
    PlayAlike(std::move(after), wins, worths, budget.lookTaps, budget.moments, memory.spent);
    if (std::ranges::none_of(wins, [](const std::vector<TimedTap>& win) { return win.empty(); })) {
      for (std::size_t index = 0; index < wins.size(); ++index) memory.guesses[index].win = std::move(wins[index]);
      return memory.guesses.front().win.front();
    }
  }

  // Otherwise every tap is tried on every filling, and a search a little way ahead from each says what it comes to: the
  // tap that wins on the most fillings is taken, and among those the one that leads to the best boards. The tap that
  // the planning player would make is tried first, and wins the ties; then the first taps of the fillings' wins.
  std::vector<TimedTap> candidates;
  const auto propose = [&](const TimedTap& tap) {
    if (tap.box >= 0 && std::ranges::count(candidates, tap) == 0) candidates.push_back(tap);
  };
  if (const int box = ChooseByPlanning(board, memory.planning, dice); box >= 0) propose({box, MomentOf(seen, box, 0)});
  for (const StrongMemory::Guess& guess : memory.guesses) {
    if (!guess.win.empty()) propose(guess.win.front());
  }
  for (int box = 0; box < board.BoxCount(); ++box) {
    if (board.CanTap(box)) propose({box, MomentOf(seen, box, 0)});
  }
  if (candidates.empty()) return {-1, 0};
  // A first look at each tap, and a longer one at the few that looked best.
  struct Verdict {
    std::int64_t score = 0;
    /// For each filling, the win that the tap begins, or nothing.
    std::vector<std::vector<TimedTap>> wins;
  };
  const auto judge = [&](const TimedTap& candidate, int taps, const Verdict* before) {
    Verdict verdict;
    std::vector<BoardModel> after;
    std::vector<int> worths(memory.guesses.size(), 0);
    for (std::size_t index = 0; index < memory.guesses.size(); ++index) {
      const StrongMemory::Guess& guess = memory.guesses[index];
      std::vector<TimedTap>& win = verdict.wins.emplace_back();
      BoardModel& next = after.emplace_back(guess.board);
      PlayTimedTap(next, candidate);
      // Going back to a board that it has seen is worth less each time, and as little as a loss at last.
      const auto visit = memory.visits.find(next.SeenHash());
      const int times = visit == memory.visits.end() ? 0 : visit->second;
      verdict.score -= times >= kPlanningPatience ? std::int64_t{2} * kWin : std::int64_t{kRepeated} * times;
      if (!guess.win.empty() && guess.win.front() == candidate) {
        win = guess.win;
      } else if (before && !before->wins[index].empty()) {
        win = before->wins[index];
      }
      if (!win.empty()) continue;
      win.push_back(candidate);
      const Outlook outlook = Search(next, taps, budget.moments, win);
      memory.spent += outlook.taps;
      if (!outlook.isWon) win.clear();
      worths[index] = outlook.worth;
    }
    PlayAlike(std::move(after), verdict.wins, worths, taps, budget.moments, memory.spent);
    for (std::size_t index = 0; index < verdict.wins.size(); ++index) {
      const std::vector<TimedTap>& win = verdict.wins[index];
      verdict.score += win.empty() ? worths[index] : kWin - static_cast<int>(win.size());
    }
    return verdict;
  };
  std::vector<Verdict> glances;
  glances.reserve(candidates.size());
  for (const TimedTap& candidate : candidates) glances.push_back(judge(candidate, budget.lookTaps / kGlance, nullptr));
  std::vector<std::size_t> order(candidates.size());
  for (std::size_t index = 0; index < order.size(); ++index) order[index] = index;
  // The earlier of two that look alike, as the planner's tap is first.
  std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return glances[a].score > glances[b].score; });
  order.resize(std::min(order.size(), static_cast<std::size_t>(kShortlist)));
  std::ranges::sort(order);
  std::size_t best = order.front();
  Verdict bestVerdict;
  for (const std::size_t index : order) {
    Verdict verdict = judge(candidates[index], budget.lookTaps, &glances[index]);
    if (index == order.front() || verdict.score > bestVerdict.score) {
      best = index;
      bestVerdict = std::move(verdict);
    }
  }
  for (std::size_t index = 0; index < memory.guesses.size(); ++index) {
    memory.guesses[index].win = std::move(bestVerdict.wins[index]);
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
    PlayTimedTap(guess.board, tap);
  }
}

}  // namespace zv::author
