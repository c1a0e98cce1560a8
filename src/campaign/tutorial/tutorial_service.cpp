/*
 * Loads the table of tutorials, keeps a trigger for each one that may still be offered, and passes
 * calls on to the triggers by type. `Initialize` has to come first: before it the table and the
 * triggers are empty, so numbers are 0 and requests for a next step do nothing. The saved record
 * decides which rows get a trigger, and the callback given to each trigger updates it on
 * completion.
 */
#include "campaign/tutorial/tutorial_service.h"

#include <algorithm>

#include "analytics/firebase_tracker.h"
#include "campaign/tutorial/tutorial_data_repository.h"
#include "core/config/config_service.h"
#include "core/log/log_helper.h"
#include "playerdata/context/player_data_context.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

TutorialRemoteData LoadTable() {
  const auto remote = MFirebaseRemoteConfig::TryGetRemoteData<TutorialRemoteData>(
      RemoteConfigParam::GetRemoteConfigKey(RemoteConfigParam::TUTORIAL_REMOTE_CONFIG));
  // An empty remote table counts as none, so it cannot switch off every tutorial. A filled one
  // replaces the packaged table as a whole.
  if (remote && !remote->tutorialConfigs.empty()) {
    LogHelper::Log("Load Tutorial Remote Config");
    return *remote;
  }
  LogHelper::Log("Load Tutorial Local Config");
  return ConfigService::Get<TutorialConfigData>().ToRemoteData();
}

}  // namespace

BoosterType TutorialService::GetBoosterTypeByTutorialType(TutorialType type) {
  // This relies on both enums listing the boosters in the same order, with `booster_undo` matching
  // the booster of value 0. For other tutorials the difference means nothing, so the list below
  // decides whether it is used.
  const int booster = static_cast<int>(type) - static_cast<int>(TutorialType::booster_undo);
  return std::ranges::count(BoosterTutorials, type) > 0 ? static_cast<BoosterType>(booster) : BoosterType::NONE;
}

Task<> TutorialService::Initialize() {
  _table = LoadTable();
  // `try_emplace` keeps an entry that is already there, so old triggers would win over the new
  // rows.
  _triggers.clear();
  for (const TutorialConfigCsv& row : _table.tutorialConfigs) {
    const TutorialType type = row.tutorialType;
    if (!row.canShowAgain && HasShowTut(type)) continue;
    // The callback captures the type by value, so it does not depend on the row.
    _triggers.try_emplace(type, row, [type] { PlayerDataContext::TutorialData().UpdateHasShowedTutorial(type); });
  }
  return BaseService::Initialize();
}

bool TutorialService::HasShowTut(TutorialType type) const {
  return PlayerDataContext::TutorialData().HasShowedTutorial(type);
}

int TutorialService::GetTutorialNumber(TutorialType type) const {
  const auto& rows = _table.tutorialConfigs;
  const auto row = std::ranges::find(rows, type, &TutorialConfigCsv::tutorialType);
  // A match in the third row has offset 2 and gives 3, which leaves 0 free for a missing type.
  return row == rows.end() ? 0 : static_cast<int>(row - rows.begin()) + 1;
}

void TutorialService::StartTutorialNextStep(TutorialType type) {
  // A tutorial that got no trigger, for instance because it was shown before, is ignored.
  if (const auto found = _triggers.find(type); found != _triggers.end()) found->second.StartNextStep();
}

void TutorialService::AbandonRunningTutorials() {
  bool wasRunning = false;
  // `|=` does not short-circuit, so every trigger is abandoned even after one has reported a
  // running tutorial.
  for (auto& [type, trigger] : _triggers) wasRunning |= trigger.Abandon();
  // Whatever the step had pointed at has gone with the level.
  if (wasRunning) UIService::HideHand();
}

void TutorialService::LogTutorialTracking(TutorialType type, std::string_view status) const {
  const bool isBooster = GetBoosterTypeByTutorialType(type) != BoosterType::NONE;
  FirebaseTracker::LogTutorial(status, type, isBooster ? TutorialTrackingType::BOOSTER : TutorialTrackingType::GAMEPLAY,
                               GetTutorialNumber(type));
}

}  // namespace zv
