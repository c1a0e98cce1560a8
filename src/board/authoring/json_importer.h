#pragma once

#include <optional>
#include <string_view>

#include "board/authoring/zizo_vaza_level_data.h"

namespace zv {

/// Reads the level-design tool's first export format, which names things in words and has no path. Box elements come
/// out in the legacy form, as the box's `holderType`.
class ZizoVazaJsonImporter {
 public:
  /// Nothing, after an error line, for text that is no such level.
  static std::optional<ZizoVazaLevelData> Parse(std::string_view rawJson, int id);
};

}  // namespace zv
