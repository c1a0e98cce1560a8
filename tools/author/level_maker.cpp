#include "author/level_maker.h"

#include <map>

#include <fmt/ranges.h>

#include "author/board_geometry.h"
#include "author/campaign_plan.h"
#include "author/model_players.h"
#include "author/real_board.h"
#include "author/stocker.h"

namespace zv::author {
namespace {

constexpr int kDrafts = 20;
constexpr int kDealsPerDraft = 60;
constexpr int kSolutionTries = 2;
constexpr int kMostPlaces = 24;
constexpr int kQuickGames = 40;
constexpr int kCarefulGames = 300;
/// A board that is neither won nor lost offers no revive, so it has to be rare.
constexpr float kMostStranded = 0.04f;

/// Why a deal is thrown away.
using Flaw = std::optional<std::string>;

/// Gives the road the fewest places with which the random player wins often enough. The number is even: animals
/// mostly leave in pairs, so an odd road would hardly ever fill, and leave the player stranded in place of a loss.
Flaw TuneCapacity(VarUrizlevelData& level, const LevelDesign& design, Random& dice) {
  const WinRate wanted = design.winRate;
  const int most = std::min(kMostPlaces, LongestQueue(level) / 2 * 2);
  const auto playWith = [&](int capacity, int games) {
    level.pathCapacity = capacity;
    return PlayAtRandom(level, games, dice);
  };
  const auto isPromising = [&](int capacity) { return playWith(capacity, kQuickGames).won >= wanted.low; };
  if (!isPromising(most)) return "too hard";

  for (int capacity = design.leastCapacity; capacity <= most; capacity += 2) {
    if (!isPromising(capacity)) continue;
    const RandomPlay play = playWith(capacity, kCarefulGames);
    if (play.stranded > kMostStranded) return "strands the player";
    if (play.won > wanted.high) return "too easy";
    if (play.won >= wanted.low) return std::nullopt;
  }
  return "too hard";
}

Flaw FinishLayout(VarUrizlevelData& level, const LevelDesign& design) {
  FrameBoard(level);
  if (design.Has(Feature::SparePen) && !AddSparePen(level)) return "no room for the spare pen";
  return FindLayoutFault(level);
}

/// Says on the error stream why, when no deal will do.
std::optional<LevelSource> TryDraft(int levelId, int draft, RealBoard& board) {
  const LevelDesign design = DesignOf(levelId, draft);
  std::map<std::string, int> flaws;
  for (int deal = 0; deal < kDealsPerDraft; ++deal) {
    Random dice((static_cast<std::uint64_t>(levelId) * kDrafts + draft) * kDealsPerDraft + deal);
    std::optional<VarUrizlevelData> level = StockLevel(design, dice);
    Flaw flaw = level ? TuneCapacity(*level, design, dice) : "no place for a feature";
    if (!flaw) flaw = FinishLayout(*level, design);
    if (auto source = flaw ? std::nullopt : RecordSolution(*level, board)) return source;
    ++flaws[flaw.value_or("not solved")];
  }
  fmt::print(stderr, "level {}: no {} of {} boxes and {} flocks will do: {}\n", levelId, NameOf(design.shape),
             design.boxes, design.flocks, flaws);
  return std::nullopt;
}

}  // namespace

LevelSource MakeLevel(int levelId, RealBoard& board) {
  for (int draft = 0; draft < kDrafts; ++draft) {
    if (auto source = TryDraft(levelId, draft, board)) return *source;
  }
  throw std::runtime_error("no deal fits its design");
}

std::optional<LevelSource> RecordSolution(const VarUrizlevelData& level, RealBoard& board) {
  Random dice(static_cast<std::uint64_t>(level.id));
  for (int attempt = 0; attempt < kSolutionTries; ++attempt) {
    const auto solution = FindSolution(level, dice);
    if (!solution) return std::nullopt;
    const LevelSource source{level, *solution};
    const auto fault = board.DisproveAtAnyPace(source);
    if (!fault) return source;
    fmt::print(stderr, "level {}: the model's solution fails: {}\n", level.id, *fault);
  }
  return std::nullopt;
}

}  // namespace zv::author
