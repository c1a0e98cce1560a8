/*
 * Turns the command line into GameOptions. AddTo declares the options and ties each to a callback
 * that checks the text and writes the member; nothing is written until ParseCommandLine runs the
 * parser. A callback rejects bad text by throwing a validation error, which ParseCommandLine turns
 * into one line on stderr and an exit status.
 */
#include "app/game_options.h"

#include <CLI/CLI.hpp>

#include "engine/values/text.h"

namespace zv {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

void ReadSize(const std::string& text, GameOptions& options) {
  const std::vector<std::string> sides = Split(text, 'x');
  // Anything unreadable becomes 0, which is under the smallest side and so ends in the same error
  // as a size out of range. "540x1170" gives 540 and 1170; "540" and "1x2x3" do not split into two
  // sides, and "50x900" fails on its first side.
  const auto side = [&](int index) {
    const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
    if (pixels >= kSmallestSide && pixels <= kLargestSide) return pixels;
    throw CLI::ValidationError(
        "--size", fmt::format("'{}' is not WIDTHxHEIGHT with sides from {} to {}", text, kSmallestSide, kLargestSide));
  };
  options.width = side(0);
  options.height = side(1);
}

void AddPathOption(CLI::App& commandLine, const std::string& name, const std::string& kind, std::filesystem::path& path,
                   const std::string& help) {
  // Runs later, during parsing, so it keeps its own copy of the name but refers to the caller's
  // path.
  const auto read = [&path, name](const std::string& text) {
    // An unset shell variable must not send a script to the player's real save.
    if (text.empty()) throw CLI::ValidationError(name, "the path is empty");
    path = text;
  };
  commandLine.add_option_function<std::string>(name, read, help)->type_name(kind);
}

}  // namespace

void GameOptions::AddTo(CLI::App& commandLine) {
  AddPathOption(commandLine, "--data-dir", "DIR", platform.dataDir, "This device: its saves and its events log");
  AddPathOption(commandLine, "--backend-dir", "DIR", platform.backendDir,
                "The local back end, which devices may share (default DATA-DIR/backend)");
  AddPathOption(commandLine, "--settings", "FILE", platform.settingsFile, "JSON overrides for the packaged settings");
  commandLine
      .add_option_function<std::string>(
          "--size", [this](const std::string& text) { ReadSize(text, *this); },
          fmt::format("The window's size (default {}x{})", width, height))
      ->type_name("WxH");
}

std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv) {
  try {
    commandLine.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& request) {
    // Success derives from ParseError, so it must be caught first, or a request for help would be
    // reported as a bad option.
    return commandLine.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", commandLine.get_name(), error.what());
    return kUsageStatus;
  }
}

}  // namespace zv
