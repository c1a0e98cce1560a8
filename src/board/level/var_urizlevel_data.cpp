/*
 * Tells whether a level has an extra holder, passing over nil boxes, and builds level asset keys.
 */
#include "board/level/var_urizlevel_data.h"

#include <algorithm>

namespace zv {

bool VarUrizlevelData::HasExtraHolder() const {
  return std::ranges::count(PresentBoxes(), BoxHolderType::ExtraHolder, &BoxData::holderType) > 0;
}

std::string LevelAssetKey(int levelId) { return fmt::format("level_{}", levelId); }

}  // namespace zv
