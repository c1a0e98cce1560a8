#pragma once

#include "core/types/booster_type.h"
#include "core/types/tutorial_type.h"

namespace zv {

struct StartTutorialMessage {
  TutorialType tutorialType = TutorialType::control_level_1;
};

struct CompleteTutorialMessage {
  TutorialType tutorialType = TutorialType::control_level_1;
};

/// A booster was asked for while the hand pointed at this one.
struct ClickBoosterTutorialMessage {
  BoosterType boosterType = BoosterType::NONE;
};

}  // namespace zv
