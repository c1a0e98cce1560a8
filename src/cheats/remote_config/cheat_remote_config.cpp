/*
 * Keeps the remote config mode as an integer in the platform's preferences.
 */
#include "cheats/remote_config/cheat_remote_config.h"

#include "platform/platform.h"
#include "platform/preferences.h"

namespace zv {

RemoteConfigMode CheatRemoteConfig::Mode() {
  return static_cast<RemoteConfigMode>(Platform::Get().Prefs().GetInt(KeyEnableTest));
}

void CheatRemoteConfig::SetMode(RemoteConfigMode mode) {
  // The enum's number is what gets stored, so renumbering its values would change what a saved
  // mode means.
  Platform::Get().Prefs().SetInt(KeyEnableTest, static_cast<int>(mode));
}

}  // namespace zv
