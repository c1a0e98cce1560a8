#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/arguments.h"

namespace zv {

class Driver;

struct Command {
  std::string_view name;
  /// For the help text.
  std::string_view arguments;
  std::string_view summary;
  /// Reads its arguments and does its work; throws when it fails.
  void (*run)(Driver& driver, Arguments& arguments);
};

// The commands come in groups, a file for each. A new group is added to the list in commands.cpp.

/// Time, and the world outside the game.
std::vector<Command> WorldCommands();
std::vector<Command> InputCommands();
/// Getting past whatever is due.
std::vector<Command> PopupCommands();
/// Playing and reading the puzzle.
std::vector<Command> BoardCommands();
/// Looking at the screen.
std::vector<Command> ScreenCommands();

/// Runs one line of a script. A comment starts with a # that begins the line or has a blank on either side.
void RunCommand(Driver& driver, std::string_view line);
std::string CommandHelp();

}  // namespace zv
