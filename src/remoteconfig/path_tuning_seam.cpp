#include "remoteconfig/default_remote_config_data.h"
#include "remoteconfig/m_firebase_remote_config.h"
namespace zv {
// TODO(remoteconfig): delete this file once the real getters are there; until then these let a level load.
[[gnu::weak]] float MFirebaseRemoteConfig::GetFullPathSpeedMultiplier(int) { return 1; }
[[gnu::weak]] float MFirebaseRemoteConfig::GetSpeedMultiplier(int) { return 1; }
[[gnu::weak]] float MFirebaseRemoteConfig::GetMinSpacing(int) { return 0; }
[[gnu::weak]] float MFirebaseRemoteConfig::GetMaxSpacing(int) { return 0; }
[[gnu::weak]] const PathCounterRemoteConfig& MFirebaseRemoteConfig::GetPathCounterRemoteConfig() {
  static PathCounterRemoteConfig c;
  return c;
}
}  // namespace zv
