#pragma once

#include <string_view>

#include "engine/values/enum.h"

namespace zv {

/// Which remote values the game reads: the live ones, those whose keys start with "test_", or none.
ZV_ENUM(RemoteConfigMode, Remote, TestRemote, Local);

/// The developers' choice of remote values, kept on the device. The cheat panel sets it.
struct RemoteConfigModeSetting {
  static constexpr std::string_view KeyEnableTest = "EnableTestRemoteConfig";

  static RemoteConfigMode Mode();
  static void SetMode(RemoteConfigMode mode);
  static bool IsEnableTest() { return Mode() == RemoteConfigMode::TestRemote; }
  static bool IsLocalOnly() { return Mode() == RemoteConfigMode::Local; }
};

}  // namespace zv
