/*
 * Keeps the mode in the device preferences as a number, read afresh at each call.
 */
#include "remoteconfig/remote_config_mode.h"

#include "platform/platform.h"
#include "platform/preferences.h"

namespace zv {

RemoteConfigMode RemoteConfigModeSetting::Mode() {
  return static_cast<RemoteConfigMode>(Platform::Get().Prefs().GetInt(KeyEnableTest));
}

void RemoteConfigModeSetting::SetMode(RemoteConfigMode mode) {
  // Renumbering the constants of RemoteConfigMode would change the meaning of choices already
  // stored.
  Platform::Get().Prefs().SetInt(KeyEnableTest, static_cast<int>(mode));
}

}  // namespace zv
