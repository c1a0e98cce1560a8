#pragma once

#include "board/authoring/zizo_vaza_level_data.h"

namespace zv {

/// Flags for what a re-import replaces. `KeepExpandable` keeps hand-placed expandable items through an `ItemData` one.
ZV_ENUM(ImportParts, BoxData = 1, ItemData = 2, Position = 4, Path = 8, PathCounter = 16, KeepExpandable = 32);

constexpr ImportParts operator|(ImportParts a, ImportParts b) {
  return static_cast<ImportParts>(static_cast<int>(a) | static_cast<int>(b));
}

/// Brings chosen parts of a freshly imported level into an existing one, so that work done by hand survives.
class ZizoVazaLevelImportMerge {
 public:
  static constexpr ImportParts AllParts = ImportParts::BoxData | ImportParts::ItemData | ImportParts::Position |
                                          ImportParts::Path | ImportParts::PathCounter;

  /// The id, the difficulty and the number of boxes always come from `src`. The bounds, the version and the sizes of
  /// boxes never do. Boxes are matched by index.
  static void Merge(ZizoVazaLevelData& dst, const ZizoVazaLevelData& src, ImportParts parts);
};

}  // namespace zv
