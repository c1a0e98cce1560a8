/*
 * Lists the three difficulties, from the mildest to the hardest.
 */
#pragma once

#include "engine/values/enum.h"

namespace zv {

ZV_ENUM(DifficultyType, normal, hard, extreme);

}  // namespace zv
