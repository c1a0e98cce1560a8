#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "board/level/var_urizlevel_data.h"

namespace zv {

/// One move of a recorded solution.
struct SolutionTap {
  /// Seconds to wait between the board settling and the tap.
  float wait = 0;
  /// An index into the record's `boxes`.
  int box = 0;

  bool operator==(const SolutionTap&) const = default;
  static constexpr auto Fields = std::tuple{Field{"wait", &SolutionTap::wait}, Field{"box", &SolutionTap::box}};
};

/// A level as its author keeps it, in content/levels/level_N.json: the record, and one way to win it. Only the record
/// is packed for the game. content/levels/README.md describes the text.
struct LevelSource {
  VarUrizlevelData level;
  std::vector<SolutionTap> solution;

  /// Throws `SerialError`, naming the place, for malformed text, an unknown key or name, or a tap on no box.
  static LevelSource Parse(std::string_view json);
  /// Throws `std::runtime_error`, naming the file.
  static LevelSource Load(const std::filesystem::path& file);
  /// The source of a packaged level. The build copies these beside the content for tests and tools; none is shipped.
  static LevelSource OfPackagedLevel(int levelId);

  /// Leaves out every default, and writes names in place of numbers.
  std::string ToText() const;

  bool operator==(const LevelSource&) const = default;
};

}  // namespace zv
