#pragma once

#include "campaign/tutorial/steps/tutorial_box_step.h"

namespace zv {

/// Points at a chosen box once the shuffle booster has been picked, and waits for a tap on any box.
class TutorialBoosterPointerShuffleStep final : public TutorialBoxStep {
 public:
  using TutorialBoxStep::TutorialBoxStep;

 private:
  Boxes SelectTargets(const Boxes& boxes) const override;
  void Show(const Boxes& targets) override;
  std::string_view Interaction() const override { return TutorialTrackingStatus::INTERACTION_SHUFFLE; }
};

}  // namespace zv
