#pragma once

#include "core/types/difficulty_type.h"
#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

/// The banner that sweeps in at the start of a hard or an extreme level. Its argument is the `DifficultyType`.
class ActivityWarningLevelDifficulty final : public ActivityOf<DifficultyType> {
  Task<> Initialize(DifficultyType args) override;
};

template <>
struct ViewBinding<ActivityType::activity_warningleveldifficulty> : Binds<ActivityWarningLevelDifficulty> {};

}  // namespace zv
