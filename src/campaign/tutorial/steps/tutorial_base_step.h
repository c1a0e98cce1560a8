#pragma once

#include <string_view>

#include "campaign/boosters/booster_service.h"
#include "campaign/tutorial/tutorial_service.h"
#include "playerdata/services/player_service.h"

namespace zv {

/// One step of a tutorial. Its rows belong to the handler, which outlives it.
class TutorialBaseStep : public Tracked {
 public:
  TutorialBaseStep(const TutorialStepCsv& step, const TutorialConfigCsv& tutorial)
      : stepConfig(step), tutorialConfig(tutorial) {}

  virtual void StartStep() = 0;
  /// Takes away all that the step has shown and stops its listening, whether it has finished or is abandoned.
  virtual void CompleteStep() = 0;

 protected:
  void NextStep() const { PlayerService::TutorialService().StartTutorialNextStep(tutorialConfig.tutorialType); }
  void LogInteraction(std::string_view status) const {
    PlayerService::TutorialService().LogTutorialTracking(tutorialConfig.tutorialType, status);
  }
  /// `NONE` in a tutorial that is about no booster, whose booster steps are skipped.
  BoosterType Booster() const { return BoosterService::GetBoosterTypeByFeatureType(tutorialConfig.featureUnlock); }

  const TutorialStepCsv& stepConfig;
  const TutorialConfigCsv& tutorialConfig;
};

}  // namespace zv
