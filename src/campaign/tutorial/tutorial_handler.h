#pragma once

#include <memory>
#include <vector>

#include "campaign/tutorial/steps/tutorial_base_step.h"
#include "engine/base/signal.h"

namespace zv {

/// Runs the steps of one tutorial, one after the other.
class TutorialHandler {
 public:
  /// With `isPauseTime` the game's clock stands still until the tutorial completes.
  TutorialHandler(TutorialConfigCsv config, Action onComplete, bool isPauseTime);

  /// After the last step, completes the tutorial.
  void StartNextStep();
  void CompleteRunningStep();

 private:
  void CompleteTutorial() const;

  TutorialConfigCsv _config;
  Action _onComplete;
  bool _isPauseTime = false;
  /// The index of the running step; -1 before the first.
  int CurrentStep = -1;
  /// All that have started: a step asks for the next from inside its own methods, so it must outlive its turn.
  std::vector<std::unique_ptr<TutorialBaseStep>> _steps;
  TutorialBaseStep* _runningStep = nullptr;
};

}  // namespace zv
