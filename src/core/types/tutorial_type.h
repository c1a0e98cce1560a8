/*
 * Lists the tutorials: two named for levels, four for boosters.
 */
#pragma once

#include "engine/values/enum.h"

namespace zv {

ZV_ENUM(TutorialType, control_level_1, control_level_2, booster_undo, booster_shuffle, booster_extra_capacity,
        booster_remove_item);

}  // namespace zv
