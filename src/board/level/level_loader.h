#pragma once

#include <string>

#include "board/level/var_urizlevel_data.h"
#include "engine/task/task.h"

namespace zv {

ZV_ENUM(ZizoVazaLevelSource, Addressable, Json);

/// Finds the record of a level: among the remote levels, then in its one-entry cache, then in the packaged file.
/// It must outlive its loads.
class ZizoVazaLevelLoader {
 public:
  /// The source and the folder are kept for the owner; no load consults them.
  explicit ZizoVazaLevelLoader(ZizoVazaLevelSource source = ZizoVazaLevelSource::Addressable,
                               std::string jsonSourceFolder = {});

  ZizoVazaLevelSource Source() const { return _source; }
  const std::string& JsonSourceFolder() const { return _jsonSourceFolder; }

  /// Null, after an error line, when the file is missing or damaged.
  Task<LevelRecordPtr> LoadAsync(int levelId);
  /// For log lines.
  std::string DescribeSource(int levelId) const;

  /// Holds extra path capacity for the next build of one level. A second grant replaces the first.
  static void GrantCapacityBoost(int amount, int levelId);
  /// The bonus, once; 0 for any other level, which leaves it waiting.
  static int ConsumeCapacityBoost(int currentLevelId);

 private:
  Task<LevelRecordPtr> LoadFromAddressableAsync(int levelId);

  ZizoVazaLevelSource _source;
  std::string _jsonSourceFolder;
  int _cachedLevelId = -1;
  LevelRecordPtr _cachedLevel;
};

}  // namespace zv
