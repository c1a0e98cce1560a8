#pragma once

#include "remoteconfig/records/level_remote_config_data.h"

namespace zv {

/// Typed access to the remote records.
// TODO(remoteconfig): fetch and convert them.
class MFirebaseRemoteConfig {
 public:
  /// Null when the remote configuration has no level chunks.
  static const LevelRemoteConfigData* GetLevelRemoteDataConfig() { return nullptr; }
};

}  // namespace zv
