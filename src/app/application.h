#pragma once

#include <cstdint>

#include "app/game_options.h"
#include "engine/scene/engine.h"

namespace zv {

/// The whole game, less a window and a clock: whoever owns it steps its engine. Destroying it is a normal quit. The
/// game's services are process-wide, so a process runs one application in its life.
class Application {
 public:
  /// Opens the platform and registers the assets. Throws, with one line for the user, when the options are unusable.
  Application(const GameOptions& options, std::uint64_t seed);

  /// Loads the first scene, which boots the game. Open the window or pin the clock before this.
  void Start();

  Engine& GetEngine() { return _engine; }

 private:
  Platform _platform;
  Engine _engine;
};

}  // namespace zv
