#pragma once

#include <optional>

#include "platform/platform.h"

namespace CLI {
class App;
}

namespace zv {

/// The command-line options of every program that boots the game.
struct GameOptions {
  PlatformOptions platform;
  int width = 540;
  int height = 1170;

  /// Lets `commandLine` fill this object, which must outlive the parsing.
  void AddTo(CLI::App& commandLine);
};

/// The exit status of a command line that cannot be run.
inline constexpr int kUsageStatus = 2;

/// Parses the arguments. When the program should end at once, after its help or after one line about a bad option,
/// gives the exit status.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv);

}  // namespace zv
