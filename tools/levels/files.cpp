/*
 * Ties level ids to file names and gives the level commands their common input checks and file
 * writing. Paths pass through SourceFilesAt, which opens up folders with LevelFilesIn; LoadSources
 * then keys what it loads by the id inside the file. Failures are thrown, so a caller can read a
 * whole set before it writes.
 */
#include "files.h"

#include <fstream>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "engine/values/text.h"

namespace zv::levels {

namespace fs = std::filesystem;

int RequireInRange(int id, std::string_view where) {
  if (id < 1 || id > kHighestLevelId)
    throw std::runtime_error(
        fmt::format("{}: {} is not a level id, which runs from 1 to {}", where, id, kHighestLevelId));
  return id;
}

const CLI::Validator& LevelIdOption() {
  // CLI11's own ranges would name the limits of a double.
  static const CLI::Validator validator(
      [](const std::string& text) -> std::string {
        const std::optional<int> id = ParseInt(text);
        // To CLI11, an empty string means that the value is accepted.
        if (id && *id >= 1 && *id <= kHighestLevelId) return {};
        return fmt::format("'{}' is not a level id, which runs from 1 to {}", text, kHighestLevelId);
      },
      "LEVEL");
  return validator;
}

std::optional<int> LevelIdOf(const fs::path& file) {
  const std::string name = file.stem().string();
  // Without an underscore, find gives npos, and adding 1 wraps to 0, so the whole name is parsed.
  const std::optional<int> id = ParseInt(name.substr(name.find('_') + 1));
  // Building the name again from the number refuses other spellings, such as level_007 for 7.
  return id && name == LevelAssetKey(*id) ? id : std::nullopt;
}

int RequireLevelId(std::optional<int> given, const fs::path& file) {
  // A given id wins and is not compared with the name.
  if (const std::optional<int> id = given ? given : LevelIdOf(file)) return RequireInRange(*id, file.string());
  throw std::runtime_error(fmt::format("{} is not named level_N: say which level it is with --id", file.string()));
}

// Looks at the folder's own entries, not at those further down. An empty extension matches only
// files without one, as packed levels are.
std::map<int, fs::path> LevelFilesIn(const fs::path& folder, std::string_view extension) {
  std::map<int, fs::path> files;
  for (const fs::path& file : fs::directory_iterator(folder)) {
    if (const std::optional<int> id = LevelIdOf(file); id && file.extension() == extension) files[*id] = file;
  }
  return files;
}

std::vector<fs::path> SourceFilesAt(const fs::path& path) {
  if (!fs::is_directory(path)) return {path};

  std::vector<fs::path> files;
  for (const auto& [id, file] : LevelFilesIn(path, ".json")) files.push_back(file);
  if (files.empty()) throw std::runtime_error(fmt::format("{} holds no level_N.json", path.string()));
  return files;
}

std::map<int, LevelSource> LoadSources(const std::vector<std::string>& paths) {
  std::map<int, LevelSource> sources;
  for (const std::string& path : paths) {
    for (const fs::path& file : SourceFilesAt(path)) {
      LevelSource source = LevelSource::Load(file);
      const int id = RequireInRange(source.level.id, file.string());
      // A name without an id passes, since the id is then compared with itself; level_5.json
      // holding id 6 is refused.
      if (LevelIdOf(file).value_or(id) != id)
        throw std::runtime_error(fmt::format("{}: its id is {}, which disagrees with its name", file.string(), id));
      if (!sources.emplace(id, std::move(source)).second)
        throw std::runtime_error(fmt::format("{}: level {} is given twice", file.string(), id));
    }
  }
  return sources;
}

void WriteOutput(const fs::path& file, std::string_view bytes) {
  if (file.empty()) return fmt::print("{}", bytes);
  if (fs::exists(file) && !fs::is_regular_file(file))
    throw std::runtime_error(fmt::format("cannot write {}: it is not a regular file", file.string()));

  const fs::path draft = file.string() + ".tmp";
  std::ofstream stream(draft, std::ios::binary);
  stream << bytes;
  // Closing flushes the last bytes, so a write that fails only then is still caught before the old
  // file is replaced.
  stream.close();
  if (!stream) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  fs::rename(draft, file);
}

}  // namespace zv::levels
