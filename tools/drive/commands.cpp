/*
 * Turns one line of a script into a call of a command. The groups are joined into one table, in
 * which RunCommand looks up the line's first word and from which CommandHelp prints; the command
 * found reads the rest of the line itself.
 */
#include "drive/commands.h"

#include "drive/driver.h"
#include "engine/values/text.h"

namespace zv {
namespace {

std::vector<Command> AllCommands() {
  std::vector<Command> commands;
  for (const auto& group : {InputCommands(), PopupCommands(), BoardCommands(), ScreenCommands(), WorldCommands()}) {
    commands.insert(commands.end(), group.begin(), group.end());
  }
  return commands;
}

// "tap a#b # note" becomes "tap a#b". Without " # " find returns npos, and substr keeps the whole
// line.
std::string_view WithoutComment(std::string_view line) {
  return Trim(line).starts_with('#') ? std::string_view() : line.substr(0, line.find(" # "));
}

}  // namespace

void RunCommand(Driver& driver, std::string_view line) {
  static const std::vector<Command> commands = AllCommands();
  Arguments arguments(WithoutComment(line));
  if (arguments.IsEmpty()) return;
  const auto command = std::ranges::find(commands, arguments.Word(), &Command::name);
  if (command == commands.end()) throw DriveError("no such command");
  command->run(driver, arguments);
  // Surplus words can be told only once the command has read its own, so the line fails after its
  // effect has taken place.
  arguments.End();
}

std::string CommandHelp() {
  std::string help =
      "Commands, one a line. A NAME is a node's name, after those of any of its ancestors: modal_win/next.\n"
      "X and Y are a screenshot's pixels, from its top left.\n";
  for (const Command& command : AllCommands()) {
    help += fmt::format("  {:<28}{}\n", fmt::format("{} {}", command.name, command.arguments), command.summary);
  }
  return help;
}

}  // namespace zv
