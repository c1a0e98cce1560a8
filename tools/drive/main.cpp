/*
 * The command line program: it reads the options, boots the game through Driver, runs a script
 * from a file or the standard input and shuts the game down. Whatever goes wrong on the way is
 * thrown and ends in main, which prints it and returns 1.
 */
#include <charconv>
#include <fstream>
#include <iostream>
#include <limits>

#include <CLI/CLI.hpp>

#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/base/process_state.h"
#include "engine/base/scratch_folder.h"

namespace zv {
namespace {

// The callbacks hold a reference to options, which must therefore live until the line is parsed.
// The help texts show its values as defaults, so it has to come in unparsed.
void AddDriverOptions(CLI::App& commandLine, DriverOptions& options) {
  options.game.AddTo(commandLine);
  // CLI11 would take -1, or a number past the largest, as the largest.
  const auto readSeed = [&options](const std::string& text) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, options.seed);
    // Both tests are needed: "-1" and a number that is too large set the error, while "12x" parses
    // as 12 and only stops short of the end.
    if (error != std::errc() || stop != end) {
      throw CLI::ValidationError(
          "--seed", fmt::format("'{}' is not a whole number from 0 to {}", text, std::numeric_limits<uint64_t>::max()));
    }
  };
  commandLine
      .add_option_function<std::string>("--seed", readSeed,
                                        fmt::format("Seeds every random choice (default {})", options.seed))
      ->type_name("N");
  commandLine.add_flag("--unattended", options.game.platform.unattended,
                       "No banners, interstitials or permission prompts, and rewarded ads pay without showing");
  const auto readNow = [&options](const std::string& text) {
    const std::optional<DateTime> now = DateTime::ParseIso(text);
    if (!now) throw CLI::ValidationError("--now", fmt::format("'{}' is not a time such as {}", text, options.now));
    options.now = *now;
  };
  commandLine
      .add_option_function<std::string>("--now", readNow, fmt::format("The device's clock (default {})", options.now))
      ->type_name("TIME");
}

void RunScript(DriverOptions options, const std::string& script) {
  std::ifstream file;
  if (script != "-") {
    file.open(script);
    // Opening a directory succeeds on some platforms, so that is tested separately.
    if (!file || std::filesystem::is_directory(script)) throw DriveError("cannot read the script " + script);
  }
  // A script that names no device gets a new one, never the player's own.
  std::optional<ScratchFolder> device;
  // The folder is declared ahead of the driver and so outlives the game that writes into it.
  if (options.game.platform.dataDir.empty()) options.game.platform.dataDir = device.emplace().Path();

  Driver driver(options, std::cout);
  driver.Run(file.is_open() ? file : std::cin);
  // Called here and not left to the destructor, so that an exception from the game's last hooks
  // still reaches main.
  driver.Quit();
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
  try {
    // Made first, and so destroyed last, after the game.
    const zv::ProcessState state;
    CLI::App commandLine("Plays ZizoVaza from a script, without a display", "zizovaza-drive");
    zv::DriverOptions options;
    std::string script;
    zv::AddDriverOptions(commandLine, options);
    commandLine.add_option("script", script, "A file of commands, or - for the standard input")->required();
    commandLine.footer(zv::CommandHelp());
    // A status means that the program ends here, before the game is booted.
    if (const auto status = zv::ParseCommandLine(commandLine, argc, argv)) return *status;
    zv::RunScript(options, script);
    return 0;
  } catch (const std::exception& error) {
    // The message goes to stderr, apart from the commands' own output on stdout.
    fmt::print(stderr, "zizovaza-drive: {}\n", error.what());
    return 1;
  }
}
