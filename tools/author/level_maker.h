#pragma once

#include <optional>

#include "board/authoring/level_source.h"

namespace zv::author {

class RealBoard;

/// Deals level after level for the campaign plan's design until one is tidy, as hard as planned, and won on the real
/// board. The same id gives the same level. Throws when none is found.
LevelSource MakeLevel(int levelId, RealBoard& board);

/// A solution that wins on the real board both briskly and at leisure; nothing when none of a few tries does.
std::optional<LevelSource> RecordSolution(const VarUrizlevelData& level, RealBoard& board);

}  // namespace zv::author
