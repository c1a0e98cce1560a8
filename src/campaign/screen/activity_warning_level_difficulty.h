#pragma once

#include "engine/navigation/view.h"

namespace zv {

/// The banner that sweeps in at the start of a hard or an extreme level. Its argument is the `DifficultyType`.
class ActivityWarningLevelDifficulty final : public Activity {
  Task<> Initialize(ViewArgs args) override;
};

}  // namespace zv
