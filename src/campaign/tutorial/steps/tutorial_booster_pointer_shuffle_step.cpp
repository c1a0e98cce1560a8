/*
 * Uses `param1` as an index into the level's boxes, both to decide whether there is anything to
 * point at and to pick the box under the hand.
 */
#include "campaign/tutorial/steps/tutorial_booster_pointer_shuffle_step.h"

#include "campaign/screen/game_play_screen.h"
#include "play/containers/box_controller.h"

namespace zv {

auto TutorialBoosterPointerShuffleStep::SelectTargets(const Boxes& boxes) const -> Boxes {
  const int index = stepConfig.param1;
  if (index < 0 || index >= std::ssize(boxes)) return {};
  const auto& box = boxes[index];
  // The whole list is returned, not the chosen box alone, so a tap on another box counts too and
  // `param1` is still the right index in `Show`.
  return box && !box->IsLocked() && !box->IsComplete() ? boxes : Boxes{};
}

void TutorialBoosterPointerShuffleStep::Show(const Boxes& targets) {
  if (GamePlayScreen* screen = GamePlayScreen::Current()) screen->UnBLock();
  PointAt(*targets[stepConfig.param1], TutorialHandDirection::left_up);
}

}  // namespace zv
