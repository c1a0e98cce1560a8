#pragma once

#include "campaign/tutorial/steps/tutorial_base_step.h"

namespace zv {

/// Lifts the booster's button over the dark, points at it, and waits for any booster to be asked for.
class TutorialBoosterPointerStep final : public TutorialBaseStep {
 public:
  using TutorialBaseStep::TutorialBaseStep;

  void StartStep() override;
  void CompleteStep() override;

 private:
  void ShowHandDuringPlay();
  void OnTryUseBooster();

  Ref<BoosterButton> _button;
  SubscriptionList _subscriptions;
};

}  // namespace zv
