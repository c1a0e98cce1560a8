#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/authoring/level_source.h"

namespace CLI {
class Validator;
}

namespace zv::levels {

/// Level ids run from 1 to this.
constexpr int kHighestLevelId = 100'000;

/// Throws, naming `where`, unless `id` is a level id.
int RequireInRange(int id, std::string_view where);
/// For an option that takes a level id.
const CLI::Validator& LevelIdOption();

/// The N of a file named level_N, whatever its extension.
std::optional<int> LevelIdOf(const std::filesystem::path& file);
/// `given`, or else the id in the file's name. Throws when there is neither, or it is no level id.
int RequireLevelId(std::optional<int> given, const std::filesystem::path& file);

/// The files named level_N`extension` in a folder, by id.
std::map<int, std::filesystem::path> LevelFilesIn(const std::filesystem::path& folder, std::string_view extension = {});

/// The file itself, or a folder's sources by id. Throws for a folder without any.
std::vector<std::filesystem::path> SourceFilesAt(const std::filesystem::path& path);

/// The sources in the given files and folders, by id. Throws for a bad source, an id that disagrees with its file's
/// name, is used twice or is no level id, and a folder without sources.
std::map<int, LevelSource> LoadSources(const std::vector<std::string>& paths);

/// Replaces the file in one step, so that a failure leaves the old one whole; an empty path is the standard output.
void WriteOutput(const std::filesystem::path& file, std::string_view bytes);

}  // namespace zv::levels
