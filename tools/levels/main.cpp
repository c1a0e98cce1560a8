/*
 * Parses the command line, sets the level key and runs the one command chosen. Each row of the
 * table declares its options on a subcommand and gives back an action, which waits in a map until
 * parsing has filled those options. Errors travel as exceptions to main, which prints them and
 * returns the failing status.
 */
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

#include <CLI/CLI.hpp>

#include "board/level/level_crypto.h"
#include "commands.h"
#include "engine/base/process_state.h"
#include "engine/values/text.h"
#include "platform/settings.h"

namespace zv::levels {
namespace {

struct Command {
  const char* name;
  const char* summary;
  Action (*declare)(CLI::App&);
};

constexpr Command kCommands[] = {
    {"import", "Turn an export of the level-design tool, in either JSON format, into a level source", DeclareImport},
    {"pack", "Write level sources as the encrypted files that the game loads", DeclarePack},
    {"unpack", "Turn a packed level file back into a level source", DeclareUnpack},
    {"check", "Check that packed level files load, decrypt and make sense", DeclareCheck},
    {"export-remote", "Write or check the text of a remote value: a level chunk, or a record", DeclareExportRemote},
};

/// The first word that is neither an option nor the value of one, which must name the command.
std::optional<std::string_view> CommandWord(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--settings") {
      // Steps over the option's value: in `--settings my.json pack`, the word found is pack.
      ++i;
    } else if (!word.starts_with('-')) {
      return word;
    }
  }
  return std::nullopt;
}

/// CLI11 would only say that the word was not expected.
void RefuseUnknownCommand(int argc, char** argv) {
  const std::optional<std::string_view> word = CommandWord(argc, argv);
  // With no word at all, the parser's own error is left to stand.
  if (!word || std::ranges::find(kCommands, *word, &Command::name) != std::end(kCommands)) return;
  std::vector<std::string_view> names;
  for (const Command& command : kCommands) names.push_back(command.name);
  throw std::runtime_error(fmt::format("'{}' is not a command; the commands are {}", *word, fmt::join(names, ", ")));
}

int Run(int argc, char** argv) {
  CLI::App app("The level authors' tool.", "zizovaza-levels");
  app.require_subcommand(1);
  // Lets --settings follow the command's name too, as a subcommand passes up options it does not
  // know.
  app.fallthrough();
  std::string settingsFile;
  app.add_option("--settings", settingsFile, "Overrides for the packaged settings, which hold the level key")
      ->check(CLI::ExistingFile);

  std::map<const CLI::App*, Action> actions;
  for (const Command& command : kCommands) {
    CLI::App* options = app.add_subcommand(command.name, command.summary);
    actions[options] = command.declare(*options);
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Requests such as --help arrive as Success, which derives from ParseError and so must be
    // caught before it.
    return app.exit(request);
  } catch (const CLI::ParseError&) {
    if (app.get_subcommands().empty()) RefuseUnknownCommand(argc, argv);
    throw;
  }

  // After parsing, which may name the settings file, and before the action, which may need the
  // key.
  ZizoVazaLevelCrypto::UseMasterKey(Settings::Load(settingsFile).LevelKey);
  // Exactly one subcommand is certain here, because parsing requires it.
  return actions.at(app.get_subcommands().front())();
}

}  // namespace
}  // namespace zv::levels

int main(int argc, char** argv) try {
  // Outlives everything in Run, and is gone before the handler below prints.
  const zv::ProcessState state;
  return zv::levels::Run(argc, argv);
} catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return EXIT_FAILURE;
}
