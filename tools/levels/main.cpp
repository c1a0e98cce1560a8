#include <cstdlib>

#include <CLI/CLI.hpp>

#include "board/level/level_crypto.h"
#include "commands.h"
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

int Run(int argc, char** argv) {
  CLI::App app("The level authors' tool.", "zizovaza-levels");
  app.require_subcommand(1);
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
    return app.exit(request);
  }

  ZizoVazaLevelCrypto::UseMasterKey(Settings::Load(settingsFile).LevelKey);
  return actions.at(app.get_subcommands().front())();
}

}  // namespace
}  // namespace zv::levels

int main(int argc, char** argv) try { return zv::levels::Run(argc, argv); } catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return EXIT_FAILURE;
}
