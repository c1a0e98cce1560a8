#pragma once

#include "engine/task/task.h"

namespace zv {

/// The two switches between the lobby and a level, each behind the transition cover. One that fails still throws, but
/// first lifts the cover, over the main menu unless a level is loaded.
class NavigationHelper {
 public:
  static constexpr const char* kGamePlayScene = "GamePlay";

  /// Leaves the cover up: the level lifts it when it is ready.
  static Task<> GotoGamePlay();
  /// Also closes the modals and releases every pool.
  static Task<> GotoLobby();
};

}  // namespace zv
