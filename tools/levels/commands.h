#pragma once

#include <functional>

namespace CLI {
class App;
}

namespace zv::levels {

/// Runs a command once its options have been read, and gives the exit status. What it throws is shown as an error.
using Action = std::function<int()>;

// Each declares one command's options. To add a command, add it here and to the table in main.cpp.

Action DeclareImport(CLI::App& command);
Action DeclarePack(CLI::App& command);
Action DeclareUnpack(CLI::App& command);
Action DeclareCheck(CLI::App& command);
Action DeclareExportRemote(CLI::App& command);

}  // namespace zv::levels
