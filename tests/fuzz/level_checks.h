#pragma once

#include <vector>

#include "board/level/var_urizlevel_data.h"

namespace zv::fuzz {

/// A few of the game's own levels: small ones, which keep a run quick.
std::vector<LevelRecordPtr> SeedLevels();

/// Tests the limits, as the game does before it builds a board. A record within them must also write and read back.
void CheckLevel(const VarUrizlevelData& level);

}  // namespace zv::fuzz
