#pragma once

#include "campaign/tutorial/steps/tutorial_box_step.h"
#include "core/scene/sorting_layers.h"

namespace zv {

class ZizoVazaItemController;

/// Lifts two boxes over the dark, points at the first with a hint, and waits for a tap on either.
class TutorialControlStep final : public TutorialBoxStep {
 public:
  using TutorialBoxStep::TutorialBoxStep;

 private:
  /// The two boxes stand on this sorting layer above the dark while the step runs, and go back to the other after.
  static constexpr std::string_view TutorialLayer = SortingLayers::kTutorial;
  static constexpr std::string_view DefaultLayer = SortingLayers::kDefault;

  Boxes SelectTargets(const Boxes& boxes) const override;
  void Show(const Boxes& targets) override;
  void Hide() override;
  std::string_view Interaction() const override { return TutorialTrackingStatus::INTERACTION_BOX_CLICK; }

  Task<> KeepLifted(CancelToken cancel);
  void Lift(ZizoVazaBoxController& box);

  Boxes _liftedBoxes;
  /// Also those that have left their box since.
  std::vector<Ref<ZizoVazaItemController>> _liftedItems;
  CancelSource _lifting;
};

}  // namespace zv
