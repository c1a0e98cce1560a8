/*
 * Listens for level starts and runs its tutorial through a `TutorialHandler` once the configured
 * level comes up. The status moves from `WAITING` to `DOING` to `COMPLETE` and never back, which
 * keeps the tutorial from starting twice.
 */
#include "campaign/tutorial/tutorial_trigger.h"

#include <algorithm>

#include "campaign/level/campaign_service.h"
#include "campaign/tutorial/tutorial_handler.h"
#include "campaign/tutorial/tutorial_messages.h"
#include "core/messenger/world_messenger.h"
#include "engine/task/wait.h"
#include "playerdata/services/player_service.h"

namespace zv {

TutorialTrigger::TutorialTrigger(TutorialConfigCsv config, Action onComplete)
    : _config(std::move(config)), _onComplete(std::move(onComplete)) {
  // Without such a condition there is no subscription, and the trigger stays `WAITING`.
  if (std::ranges::count(_config.unlockConditions, UnlockCondition::start_level,
                         &TutorialUnlockConditionCsv::unlockCondition) > 0) {
    _levelStarts = WorldMessenger::Sub<StartLevelMessage>(this, &TutorialTrigger::TryStart);
  }
}

// Defined here because `unique_ptr` needs the complete `TutorialHandler` to delete it.
TutorialTrigger::~TutorialTrigger() = default;

Task<> TutorialTrigger::TryStart() {
  // The board and the screen finish their set-up first.
  co_await NextFrame(CancelToken::OnDestroy(*this));
  // Checked after the wait, since an earlier start may have begun the tutorial meanwhile.
  if (_status != TutorialStatus::WAITING) co_return;
  if (PlayerService::CampaignService().CurrentLevelIndex() != _config.GetLevelUnlockTutorial()) co_return;

  WorldMessenger::Pub(StartTutorialMessage{_config.tutorialType});
  _status = TutorialStatus::DOING;
  // Status and handler are both in place before the first step starts, as `StartNextStep` ignores
  // a step's request without them.
  _handler = std::make_unique<TutorialHandler>(_config, [this] { Complete(); }, false);
  _handler->StartNextStep();
}

void TutorialTrigger::StartNextStep() {
  if (_handler && _status == TutorialStatus::DOING) _handler->StartNextStep();
}

bool TutorialTrigger::Abandon() {
  // Taken out of the member first, so a request made while the step closes finds no handler.
  const auto handler = std::move(_handler);
  if (handler) handler->CompleteRunningStep();
  return handler != nullptr;
}

// Called from inside the handler, which therefore must not be destroyed here.
void TutorialTrigger::Complete() {
  _levelStarts.Unsubscribe();
  _status = TutorialStatus::COMPLETE;
  WorldMessenger::Pub(CompleteTutorialMessage{_config.tutorialType});
  _onComplete();
}

}  // namespace zv
