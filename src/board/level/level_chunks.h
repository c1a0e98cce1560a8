#pragma once

#include <optional>

#include "board/level/level_remote_config_data.h"

namespace zv {

/// Merges the level chunks in force into one pack, in which the first record of an id wins. Nothing when no chunk
/// holds text; throws when one is damaged.
std::optional<LevelRemoteConfigData> ConvertLevelRemoteData();

}  // namespace zv
