/*
 * Turns one subcommand and its options into a job, then runs that job on a range of levels, one
 * after another on a single shared board. A job reads its level from the file that `FileOf` names,
 * or designs it from the plan, and what it changes goes back through `Save`, so one subcommand's
 * output is the next one's input. Jobs report success by the text they return and failure by
 * throwing; `RunOnLevels` turns both into one printed line for each level and counts the failures,
 * which decide the exit status.
 */
#include <fstream>
#include <functional>
#include <map>

#include <CLI/CLI.hpp>

#include "author/campaign_plan.h"
#include "author/level_maker.h"
#include "author/model_players.h"
#include "author/real_board.h"
#include "engine/base/process_state.h"

namespace zv::author {
namespace {

namespace fs = std::filesystem;

// Parsing writes straight into these fields, and the initial values stand for whatever the command
// line leaves out. All subcommands share the one struct, and a job reads only the fields it needs.
struct Options {
  fs::path folder = "content/levels";
  int from = 1;
  int to = kLastLevel;
  int step = 1;
  float dawdle = 0;
  int games = 20;
  int modelGames = 1000;
  int strongGames = 300;
  int firstDraft = 0;
  /// `harden`'s knobs; its `arrangements` are `make`'s too.
  HardenOptions harden;
  fs::path pictures;

  fs::path FileOf(int levelId) const { return folder / (LevelAssetKey(levelId) + ".json"); }
};

/// Does its work on one level and says how it went; throws when it fails.
using Job = std::function<std::string(const Options&, int levelId, RealBoard&)>;

// Replaces the level's file. The flush comes before the check because a full disk may show only
// when the buffer is written out; a file that could not be opened fails the same check.
void Save(const Options& options, const LevelSource& source) {
  const fs::path file = options.FileOf(source.level.id);
  std::ofstream stream(file);
  stream << source.ToText() << std::flush;
  if (!stream) throw std::runtime_error("cannot write " + file.string());
}

std::string Make(const Options& options, int levelId, RealBoard& board) {
  // Returns before anything is written, so a run over all levels leaves these files alone and does
  // not count them as failures.
  if (levelId < kFirstMadeLevel) return "written by hand";
  const LevelSource source = MakeLevel(levelId, board, options.firstDraft, options.harden.arrangements);
  Save(options, source);
  return fmt::format("capacity {}, won in {} taps", source.level.pathCapacity, source.solution.size());
}

/// A peak that misses its aim for the strong player is hardened in its file; one that meets it stays as it is.
std::string Harden(const Options& options, int levelId, RealBoard& board) {
  const LevelSource old = LevelSource::Load(options.FileOf(levelId));
  if (old.level.difficulty == DifficultyType::normal) return "not a peak";
  // The text of the miss is kept because both the failure message and the success report below
  // begin with it.
  const auto miss = MissesTheAimAtAGlance(old.level);
  if (!miss) return "meets its aim";
  std::string why;
  const auto source = HardenPeak(old.level, board, why, options.harden);
  // Throwing before `Save` leaves the old file as it was.
  if (!source) throw std::runtime_error(fmt::format("{}, and no hardening fits: {}", *miss, why));
  Save(options, *source);
  return fmt::format("{}, hardened: capacity {}, won in {} taps", *miss, source->level.pathCapacity,
                     source->solution.size());
}

std::string Prove(const Options& options, int levelId, RealBoard& board) {
  // An empty result means that the recorded solution won; otherwise it holds the reason, which
  // becomes the failure line.
  const auto fault = board.Disprove(LevelSource::Load(options.FileOf(levelId)), options.dawdle);
  if (fault) throw std::runtime_error(*fault);
  return "won";
}

std::string Record(const Options& options, int levelId, RealBoard& board) {
  const LevelSource old = LevelSource::Load(options.FileOf(levelId));
  // A solution that still wins is kept, so repeated runs rewrite only the files that need it.
  if (!board.DisproveAtAnyPace(old)) return "its solution holds";
  const auto source = RecordSolution(old.level, board);
  if (!source) throw std::runtime_error("no solution was found");
  Save(options, *source);
  return "recorded anew";
}

/// When the games that were lost ended: the middle tap of a loss, and the middle length of a win for scale.
std::string LateLosses(const std::vector<GameRecord>& games) {
  // Takes its list by value because it sorts it. An empty list gives 0, so "tap 0" in the report
  // means that there was no such game. An even count gives the upper of the two middle values: 4,
  // 7, 9, 12 has size 4, index 2, and so 9.
  const auto middle = [](std::vector<int> taps) {
    if (taps.empty()) return 0;
    std::ranges::sort(taps);
    return taps[taps.size() / 2];
  };
  std::vector<int> losses;
  std::vector<int> wins;
  int firstThree = 0;
  for (const GameRecord& game : games) {
    // A game that is neither won nor lost enters neither list but still counts in the total.
    if (game.won) wins.push_back(game.taps);
    if (game.lost) losses.push_back(game.taps);
    if (game.lost && game.taps <= 3) ++firstThree;
  }
  return fmt::format("(games {}, losses at tap {} of a win's {}, {} within three taps)", games.size(), middle(losses),
                     middle(wins), firstThree);
}

/// The share of each player's games that ended each way, on the model and on the real board, and whether the first taps
/// can lead into a trap.
std::string Measure(const Options& options, int levelId, RealBoard& board) {
  const VarUrizlevelData level = LevelSource::Load(options.FileOf(levelId)).level;
  std::string report = fmt::format("{}, capacity {}", NameOf(level.difficulty), level.pathCapacity);
  if (HasEarlyDeadEnd(level)) report += ", DEAD END within three taps";
  for (const auto& [player, name] : {std::pair{Player::Strong, "strong"}, std::pair{Player::Planning, "planning"},
                                     std::pair{Player::Careful, "careful"}, std::pair{Player::Random, "random"}}) {
    // Each player on the same dice, as the level maker counts.
    Random dice(static_cast<std::uint64_t>(levelId));
    std::vector<GameRecord> games;
    const int count = player == Player::Strong ? options.strongGames : options.modelGames;
    // A count of 0 skips the player altogether, its games on the real board included:
    // `--model-games 0` leaves only the strong player.
    if (count == 0) continue;
    const Outcomes model = PlayOnModel(level, player, count, dice, &games);
    report += fmt::format("; {}: model {:.1f} % won, {:.1f} % lost, {:.1f} % stranded", name, 100 * model.won,
                          100 * model.Lost(), 100 * model.stranded);
    if (player == Player::Strong) report += " " + LateLosses(games);
    if (options.games == 0) continue;
    std::map<RealBoard::Outcome, int> outcomes;
    for (int game = 0; game < options.games; ++game) ++outcomes[board.Play(level, player, dice)];
    // Indexing the map creates a missing outcome as 0, so an ending that never came up is still
    // printed.
    report += fmt::format(", real board {} won, {} lost, {} stranded of {}", outcomes[RealBoard::Outcome::Won],
                          outcomes[RealBoard::Outcome::Lost], outcomes[RealBoard::Outcome::Stranded], options.games);
  }
  return report;
}

std::string Photograph(const Options& options, int levelId, RealBoard& board) {
  // The number is padded to three digits, as in level_007.png, so that the pictures sort by level.
  const fs::path file = options.pictures / fmt::format("level_{:03}.png", levelId);
  fs::create_directories(options.pictures);
  board.Photograph(LevelSource::Load(options.FileOf(levelId)).level, file);
  return file.string();
}

/// One bad level never stops the run. Gives the number that failed.
int RunOnLevels(const Job& job, const Options& options) {
  RealBoard board;
  int failures = 0;
  // Both ends are included when the step lands on them: from 3 to 10 by 3 visits 3, 6 and 9.
  for (int levelId = options.from; levelId <= options.to; levelId += options.step) {
    try {
      // The job runs before anything is printed, so a level that throws gets only its FAILED line.
      fmt::print("level {}: {}\n", levelId, job(options, levelId, board));
    } catch (const std::exception& error) {
      fmt::print("level {}: FAILED: {}\n", levelId, error.what());
      ++failures;
    }
    // Shows each result at once even when the output goes to a pipe or a file, where it would
    // otherwise wait in the buffer.
    std::fflush(stdout);
  }
  return failures;
}

int Run(int argc, char** argv) {
  CLI::App commandLine("Makes the campaign's levels and proves them on the real board", "zizovaza-author");
  // Exactly one subcommand must be given, which is what guarantees that `chosen` holds a job once
  // parsing succeeds.
  commandLine.require_subcommand(1);
  Options options;
  Job chosen;
  const auto add = [&](const char* name, const char* help, const Job& job) {
    // The callback only notes the job, which starts after the range check below. It holds a copy
    // of `job`, since the parameter refers to a temporary that is gone when `add` returns, but a
    // reference to `chosen`, which outlives the parse.
    CLI::App* command = commandLine.add_subcommand(name, help)->callback([&chosen, job] { chosen = job; });
    command->add_option("folder", options.folder, "The level sources")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    command->add_option("--from", options.from, "The first level")->check(CLI::Range(1, kLastLevel));
    command->add_option("--to", options.to, "The last level")->check(CLI::Range(1, kLastLevel));
    command->add_option("--step", options.step, "Takes every Nth level")->check(CLI::Range(1, kLastLevel));
    return command;
  };
  const auto addArrangements = [&](CLI::App* command) {
    command
        ->add_option("--arrangements", options.harden.arrangements,
                     "What the shrouds of a hardened variant a little too easy may hide: so many tries at most")
        ->check(CLI::Range(0, 1000))
        ->capture_default_str();
  };
  CLI::App* make = add("make", "Writes levels from the campaign plan", Make);
  // The highest value still leaves one draft to try: with 60 drafts, 59 is the last.
  make->add_option("--first-draft", options.firstDraft, "Skips the designs before this one")
      ->check(CLI::Range(0, kDraftsPerLevel - 1))
      ->capture_default_str();
  addArrangements(make);
  CLI::App* harden = add("harden", "Shrouds and tightens the hard and extreme levels that miss their aim", Harden);
  addArrangements(harden);
  harden->add_option("--trials", options.harden.trials, "The variants of a level's file to try at most")
      ->check(CLI::Range(1, 100'000))
      ->capture_default_str();
  harden->add_flag("--covers", options.harden.covers,
                   "Also lays towels over rows, closes pens into crates and moves what the shrouds hide");
  // `needs` makes the parser refuse `--crates` on its own.
  harden->add_flag("--crates", options.harden.everyCrate, "With --covers, closes a pen into a crate in every variant")
      ->needs("--covers");
  harden->add_option("--seed", options.harden.seed, "Turns the dice anew: 0 for the dice the files were hardened with")
      ->capture_default_str();
  add("prove", "Plays the recorded solutions by touch", Prove)
      ->add_option("--dawdle", options.dawdle, "Waits up to so many seconds more before each tap")
      ->check(CLI::NonNegativeNumber);
  add("record", "Replaces the solutions that no longer win", Record);
  CLI::App* measure = add("measure", "Counts the wins of a strong, a planning, a careful and a random player", Measure);
  measure->add_option("--games", options.games, "On the real board, for each level and player; 0 for the model alone")
      ->check(CLI::Range(0, 100'000))
      ->capture_default_str();
  measure
      ->add_option("--model-games", options.modelGames, "On the model, for each level and player; 0 to leave them out")
      ->check(CLI::Range(0, 100'000))
      ->capture_default_str();
  measure->add_option("--strong-games", options.strongGames, "On the model, for the strong player; 0 to leave it out")
      ->check(CLI::Range(0, 100'000))
      ->capture_default_str();
  add("photograph", "Saves a screenshot of each level", Photograph)
      ->add_option("-o,--output", options.pictures, "The folder for the pictures")
      ->required();

  // A status here means that the run ends without a job, as after `--help` or a wrong option.
  if (const auto status = ParseCommandLine(commandLine, argc, argv)) return *status;
  // The range checks look at each bound alone, so 12 to 5 passes them. Without this test the loop
  // would visit no level and the run would end as a success.
  if (options.from > options.to) {
    fmt::print(stderr, "zizovaza-author: --from {} comes after --to {} (see --help)\n", options.from, options.to);
    return kUsageStatus;
  }
  // The number of failures is not used as the status itself, because POSIX systems keep only its
  // low eight bits and 256 failures would read as 0.
  return RunOnLevels(chosen, options) == 0 ? 0 : 1;
}

}  // namespace
}  // namespace zv::author

// Catches what is thrown outside a single level's job, such as while the board is being set up.
// `state` is built before `Run` and destroyed after it, so it outlives the board.
int main(int argc, char** argv) {
  try {
    const zv::ProcessState state;
    return zv::author::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "zizovaza-author: {}\n", error.what());
    return 1;
  }
}
