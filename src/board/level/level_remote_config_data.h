#pragma once

#include <map>

#include "board/level/var_urizlevel_data.h"
#include "engine/values/nullable_list.h"

namespace zv {

/// Levels that come with the remote configuration: one chunk as it travels, or the pack merged from all chunks.
struct LevelRemoteConfigData {
  /// The last level of the remote set.
  int maxLevel = 0;
  /// In the pack, each id once and no null.
  NullableList<LevelRecordPtr> levelRemoteConfigs = NullableList<LevelRecordPtr>::Empty();

  /// Filled in the pack only.
  std::map<int, LevelRecordPtr> levelRemoteConfigsDict;

  /// Null when the pack has no level of that id.
  LevelRecordPtr TryGetLevelRemoteConfig(int levelId) const {
    const auto found = levelRemoteConfigsDict.find(levelId);
    return found == levelRemoteConfigsDict.end() ? nullptr : found->second;
  }

  static constexpr auto Fields = std::tuple{Field{"maxLevel", &LevelRemoteConfigData::maxLevel},
                                            Field{"levelRemoteConfigs", &LevelRemoteConfigData::levelRemoteConfigs}};
};

}  // namespace zv
