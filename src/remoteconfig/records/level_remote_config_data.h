#pragma once

#include <vector>

#include "board/level/var_urizlevel_data.h"

namespace zv {

/// The levels that came with the remote configuration.
// TODO(remoteconfig): the table by id and the highest level.
struct LevelRemoteConfigData {
  /// In chunk order; an entry may be null.
  std::vector<LevelRecordPtr> levelRemoteConfigs;
};

}  // namespace zv
