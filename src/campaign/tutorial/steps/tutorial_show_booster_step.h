#pragma once

#include "campaign/tutorial/steps/tutorial_base_step.h"

namespace zv {

/// Presents the new booster in its modal, and ends when it has flown to its button.
class TutorialShowBoosterStep final : public TutorialBaseStep {
 public:
  using TutorialBaseStep::TutorialBaseStep;

  void StartStep() override;
  void CompleteStep() override {}

 private:
  Task<> OpenModal();
  void OnReceived();
};

}  // namespace zv
