#pragma once

#include "author/level_design.h"

namespace zv::author {

/// Level 1 belongs to the first tutorial and is written by hand.
constexpr int kFirstMadeLevel = 2;
constexpr int kLastLevel = 500;

/// The first sixty come from a table. Later ones are drawn, the same each time; a design that no level can be found for
/// gives way to the next `draft`.
LevelDesign DesignOf(int levelId, int draft = 0);

}  // namespace zv::author
