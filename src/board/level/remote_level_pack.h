#pragma once

#include <optional>

#include "board/level/level_remote_config_data.h"

namespace zv {

/// The levels that come with the remote configuration, merged from its chunks each time that its records are converted.
class RemoteLevelPack {
 public:
  /// Null when no chunk holds a level, or one of them is damaged.
  static const LevelRemoteConfigData* GetLevelRemoteDataConfig();
  /// The difficulty of that level in the pack, if the pack has it.
  static std::optional<int> GetLevelDifficultRemoteConfig(int levelId);
  /// Makes the pack a part of the remote configuration's records.
  static void Register();
};

}  // namespace zv
