#pragma once

#include "board/level/var_urizlevel_data.h"

namespace zv {

/// A level in the hands of the authoring tools: the record's fields, free to be changed.
struct ZizoVazaLevelData : VarUrizlevelData {
  Vec2 LevelSize() const { return levelBounds.Size(); }
  Vec2 LevelCenter() const { return levelBounds.Center(); }
};

/// Copies between an authoring level and the record that the game reads.
class ZizoVazaLevelDataMapper {
 public:
  static VarUrizlevelData ToData(const ZizoVazaLevelData& asset) { return asset; }
  static void WriteInto(ZizoVazaLevelData& asset, const VarUrizlevelData& data) { asset = {data}; }
};

}  // namespace zv
