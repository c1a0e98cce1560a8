/*
 * Turns the step rows of one tutorial into step objects and runs them in order. `StartNextStep` is
 * both the entry and the way on: it closes the running step, advances the index, and starts the
 * next step or completes the tutorial. `CompleteRunningStep` called alone ends a step without
 * completing the tutorial.
 */
#include "campaign/tutorial/tutorial_handler.h"

#include "analytics/applovin_tracker.h"
#include "analytics/attribution/apps_flyer_service.h"
#include "campaign/tutorial/steps/tutorial_booster_pointer_shuffle_step.h"
#include "campaign/tutorial/steps/tutorial_booster_pointer_step.h"
#include "campaign/tutorial/steps/tutorial_control_step.h"
#include "campaign/tutorial/steps/tutorial_show_booster_step.h"
#include "core/log/log_helper.h"
#include "engine/base/time.h"

namespace zv {
namespace {

std::unique_ptr<TutorialBaseStep> MakeStep(const TutorialStepCsv& step, const TutorialConfigCsv& tutorial) {
  switch (step.tutorialStep) {
    case TutorialStep::show_booster:
      return std::make_unique<TutorialShowBoosterStep>(step, tutorial);
    case TutorialStep::booster_pointer:
      return std::make_unique<TutorialBoosterPointerStep>(step, tutorial);
    case TutorialStep::booster_pointer_level:
      return std::make_unique<TutorialBoosterPointerShuffleStep>(step, tutorial);
    // `control` lands here, and so does any kind without a case of its own.
    default:
      return std::make_unique<TutorialControlStep>(step, tutorial);
  }
}

}  // namespace

TutorialHandler::TutorialHandler(TutorialConfigCsv config, Action onComplete, bool isPauseTime)
    : _config(std::move(config)), _onComplete(std::move(onComplete)), _isPauseTime(isPauseTime) {
  if (_isPauseTime) Time::SetScale(0);
}

void TutorialHandler::StartNextStep() {
  // The old step closes before the next opens, or its `HideHand` could take away the hand the new
  // one has just shown.
  CompleteRunningStep();
  ++CurrentStep;
  // With two steps the index goes from -1 to 0 and 1, and the third call reaches 2 and completes.
  // An empty list completes on the first call, without a `START`.
  if (CurrentStep >= std::ssize(_config.tutorialSteps)) return CompleteTutorial();

  if (CurrentStep == 0) {
    PlayerService::TutorialService().LogTutorialTracking(_config.tutorialType, TutorialTrackingStatus::START);
  }
  // `_runningStep` is set before `StartStep`, which may ask for the next step at once. It points
  // at the step itself, so it stays valid when `_steps` grows.
  _runningStep = _steps.emplace_back(MakeStep(_config.tutorialSteps[CurrentStep], _config)).get();
  _runningStep->StartStep();
}

void TutorialHandler::CompleteRunningStep() {
  // Cleared before the call, so that no step is completed twice.
  if (TutorialBaseStep* step = std::exchange(_runningStep, nullptr)) step->CompleteStep();
}

void TutorialHandler::CompleteTutorial() const {
  const TutorialType type = _config.tutorialType;
  LogHelper::LogFormat("Complete tutorial: {0}", type);
  if (_isPauseTime) Time::SetScale(1);
  AppsFlyerService::LogCompleteTutorial(type);
  PlayerService::TutorialService().LogTutorialTracking(type, TutorialTrackingStatus::COMPLETE);
  ApplovinTracker::LogTutorialComplete(type);
  _onComplete();
}

}  // namespace zv
