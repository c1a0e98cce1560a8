#pragma once

#include <string_view>
#include <vector>

#include "campaign/unlock/unlock_feature_service.h"
#include "core/types/tutorial_type.h"
#include "engine/serial/field.h"

namespace zv {

ZV_ENUM(TutorialStep, control, show_booster, booster_pointer, booster_pointer_level);

ZV_ENUM(UnlockCondition, none = -1, start_level = 0);

struct TutorialStepCsv {
  TutorialStep tutorialStep = TutorialStep::control;
  /// For `control` the hint, 0 or 1; for `booster_pointer_level` the box's index among the level's boxes.
  int param1 = 0;
  int param2 = 0;

  static constexpr auto Fields =
      std::tuple{Field{"tutorialStep", &TutorialStepCsv::tutorialStep}, Field{"param1", &TutorialStepCsv::param1},
                 Field{"param2", &TutorialStepCsv::param2}};
};

struct TutorialUnlockConditionCsv {
  UnlockCondition unlockCondition = UnlockCondition::start_level;
  int unlockParam1 = 0;
  int unlockParam2 = 0;

  static constexpr auto Fields = std::tuple{Field{"unlockCondition", &TutorialUnlockConditionCsv::unlockCondition},
                                            Field{"unlockParam1", &TutorialUnlockConditionCsv::unlockParam1},
                                            Field{"unlockParam2", &TutorialUnlockConditionCsv::unlockParam2}};
};

/// One tutorial.
struct TutorialConfigCsv {
  TutorialType tutorialType = TutorialType::control_level_1;
  /// It is offered once in every run of the app, even after it has been shown.
  bool canShowAgain = false;
  int levelUnlock = 0;
  /// Unless it is `none`, its level counts instead of `levelUnlock`. It also names the booster of the booster steps.
  FeatureType featureUnlock = FeatureType::none;
  std::vector<TutorialStepCsv> tutorialSteps;
  std::vector<TutorialUnlockConditionCsv> unlockConditions;

  int GetLevelUnlockTutorial() const {
    return featureUnlock == FeatureType::none ? levelUnlock : UnlockFeatureService::GetLevelUnlock(featureUnlock);
  }

  static constexpr auto Fields = std::tuple{Field{"tutorialType", &TutorialConfigCsv::tutorialType},
                                            Field{"canShowAgain", &TutorialConfigCsv::canShowAgain},
                                            Field{"levelUnlock", &TutorialConfigCsv::levelUnlock},
                                            Field{"featureUnlock", &TutorialConfigCsv::featureUnlock},
                                            Field{"tutorialSteps", &TutorialConfigCsv::tutorialSteps},
                                            Field{"unlockConditions", &TutorialConfigCsv::unlockConditions}};
};

/// The table of tutorials. Of two rows of one type, the first counts.
struct TutorialRemoteData {
  std::vector<TutorialConfigCsv> tutorialConfigs;

  static constexpr auto Fields = std::tuple{Field{"tutorialConfigs", &TutorialRemoteData::tutorialConfigs}};
};

/// The packaged table.
struct TutorialConfigData {
  static constexpr std::string_view kAssetKey = "Tutorial.Model.TutorialConfigData";

  std::vector<TutorialConfigCsv> tutorialConfigs;

  TutorialRemoteData ToRemoteData() const { return {tutorialConfigs}; }

  static constexpr auto Fields = std::tuple{Field{"tutorialConfigs", &TutorialConfigData::tutorialConfigs}};
};

}  // namespace zv
