// The commands that write and read packed level files.

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "board/level/level_checker.h"
#include "board/level/level_crypto.h"
#include "commands.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/content_path.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/engine.h"
#include "files.h"

namespace zv::levels {
namespace {

namespace fs = std::filesystem;

// Filled by DeclarePack's options and read by Pack once parsing is done. Unless `prune` is set,
// packed files in the folder that have no source among these are left alone.
struct PackOptions {
  std::vector<std::string> sources;
  std::string output;
  bool prune = false;
};

struct UnpackOptions {
  std::string input;
  std::string output;
  std::optional<int> id;
};

struct CheckOptions {
  std::string folder = ContentPath("levels").string();
  int from = 1;
  // Empty until Check has listed the folder and can take its highest id.
  std::optional<int> to;
};

// Loads every source, writes the packed files by rising id, then prunes.
int Pack(const PackOptions& options) {
  // Nothing is written unless every source is sound.
  const std::map<int, LevelSource> sources = LoadSources(options.sources);
  const fs::path folder = options.output;
  fs::create_directories(folder);
  for (const auto& [id, source] : sources) {
    const std::optional<Bytes> file = ZizoVazaLevelCrypto::Encrypt(id, source.level);
    // Files are written as the loop goes, so a failure here keeps those of lower ids and skips the
    // pruning.
    if (!file) throw std::runtime_error(fmt::format("level {} cannot be serialised", id));
    // The asset key alone is the file's name, without an extension, which is what LevelFilesIn
    // looks for by default.
    WriteOutput(folder / LevelAssetKey(id), AsText(*file));
  }

  // The listing is complete before the loop starts, so removing files does not disturb a walk of
  // the folder. With sources 1 and 2 and a folder holding level_1 to level_3, --prune removes
  // level_3.
  for (const auto& [id, file] : LevelFilesIn(folder)) {
    if (options.prune && !sources.contains(id)) fs::remove(file);
  }
  return EXIT_SUCCESS;
}

int Unpack(const UnpackOptions& options) {
  // Decryption takes the id as well as the bytes, so a file that is not named level_N needs --id.
  const int id = RequireLevelId(options.id, options.input);
  const LevelRecordPtr level = ZizoVazaLevelCrypto::TryDecrypt(id, AsBytes(RequireFile(options.input)));
  // A null result does not tell the causes apart, so the message lists them together.
  if (!level) {
    throw std::runtime_error(
        fmt::format("{} is damaged, is not level {}, or was packed with another key", options.input, id));
  }
  WriteOutput(options.output, LevelSource{*level}.ToText());
  return EXIT_SUCCESS;
}

/// Makes the asset store answer with the folder's files, in place of the packaged ones.
void ServeLevelsFrom(const fs::path& folder, int from, int to) {
  for (int id = from; id <= to; ++id) {
    const std::string key = LevelAssetKey(id);
    // The loader keeps its own copy of the path, as it can be called after this function has
    // returned. An id in the range without a file is registered too, and its loader gives null.
    AssetStore::Add<TextAsset>(key, [file = folder / key] {
      const std::optional<std::string> bytes = ReadFile(file);
      return bytes ? std::make_shared<TextAsset>(ToBytes(*bytes)) : nullptr;
    });
  }
}

// Runs the checker's task on an engine of its own, stepping frames until the task is done, and
// prints its lines as they come.
int Check(const CheckOptions& options) {
  constexpr float kFrame = 1.0f / 60;

  const std::map<int, fs::path> files = LevelFilesIn(options.folder);
  if (files.empty()) throw std::runtime_error(fmt::format("{} holds no packed levels", options.folder));
  // The folder is known not to be empty here. With levels 2, 5 and 9 and no options, the range is
  // 1..9, gaps included.
  const int to = options.to.value_or(files.rbegin()->first);
  // The options check each id alone; their order, and an end taken from a file's name, can only be
  // checked here.
  if (to < options.from || to > kHighestLevelId)
    throw std::runtime_error(fmt::format("{}..{} is not a range of levels", options.from, to));

  // Declared before `run`, so that it is destroyed after the task it steps.
  Engine engine;
  ServeLevelsFrom(options.folder, options.from, to);
  Task<std::string> run =
      ZizoVazaLevelChecker::CheckAsync(options.from, to, [](const std::string& line) { fmt::print("{}\n", line); });
  while (!run.IsDone()) engine.Step(kFrame);
  run.Result();
  // The exit status rests on the ids that the checker recorded; the task's text is dropped.
  return ZizoVazaLevelChecker::FailedIds().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

Action DeclarePack(CLI::App& command) {
  const auto options = std::make_shared<PackOptions>();
  command.add_option("sources", options->sources, "Level sources, or folders of them")
      ->required()
      ->check(CLI::ExistingPath);
  command.add_option("-o,--output", options->output, "The folder for the level_N files")->required();
  command.add_flag("--prune", options->prune, "Remove the folder's other level_N files");
  return [options] { return Pack(*options); };
}

Action DeclareUnpack(CLI::App& command) {
  const auto options = std::make_shared<UnpackOptions>();
  command.add_option("file", options->input, "A packed level")->required()->check(CLI::ExistingFile);
  // Unpacking does not merge as an import does, so a path that already exists is refused instead
  // of being replaced.
  command.add_option("-o,--output", options->output, "A new source to write (default: standard output)")
      ->check(CLI::NonexistentPath);
  command.add_option("--id", options->id, "The level's id (default: the N of a file named level_N)")
      ->check(LevelIdOption());
  return [options] { return Unpack(*options); };
}

Action DeclareCheck(CLI::App& command) {
  const auto options = std::make_shared<CheckOptions>();
  command.add_option("folder", options->folder, "A folder of packed levels (default: the game's own)")
      ->check(CLI::ExistingDirectory);
  command.add_option("--from", options->from, "The first level (default: 1)")->check(LevelIdOption());
  command.add_option("--to", options->to, "The last level (default: the highest in the folder)")
      ->check(LevelIdOption());
  return [options] { return Check(*options); };
}

}  // namespace zv::levels
