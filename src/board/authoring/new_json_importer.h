#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/authoring/zizo_vaza_level_data.h"

namespace zv {

/// Reads the level-design tool's grid export, which has numeric codes and draws its path as grid cells.
class ZizoVazaNewJsonImporter {
 public:
  /// Nothing for text that is no such level or that holds an unsupported code. `skipReason` then says why, and is
  /// empty otherwise. Logs nothing.
  static std::optional<ZizoVazaLevelData> Parse(std::string_view rawJson, int id, std::string& skipReason);
};

}  // namespace zv
