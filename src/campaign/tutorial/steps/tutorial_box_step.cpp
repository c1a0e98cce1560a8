#include "campaign/tutorial/steps/tutorial_box_step.h"

#include "campaign/level/campaign_messages.h"
#include "core/helpers/camera_helper.h"
#include "core/messenger/world_messenger.h"
#include "play/containers/box_controller.h"
#include "play/manager/game_play_manager.h"
#include "ui/service/ui_service.h"

namespace zv {

void TutorialBoxStep::StartStep() {
  _levelStarts = WorldMessenger::Sub<StartLevelMessage>(this, [this] {
    Unbind();
    BindTargets(_search.Token()).Forget();
  });
  _stateChanges = WorldMessenger::Sub<StateChangeMessage>(this, &TutorialBoxStep::OnStateChanged);
  BindTargets(_search.Token()).Forget();
}

void TutorialBoxStep::CompleteStep() {
  _levelStarts.Unsubscribe();
  _stateChanges.Unsubscribe();
  Unbind();
}

Task<> TutorialBoxStep::BindTargets(CancelToken cancel) {
  for (int attempt = 0; attempt < MaxRetryCount; ++attempt) {
    if (const auto* manager = ZizoVazaGamePlayManager::Current()) _targets = SelectTargets(manager->GetGameplayBoxes());
    if (!_targets.empty()) {
      for (const auto& box : _targets) box->OnPreTapped.Connect(this, [this](const auto&) { OnPreTapped(); });
      Show(_targets);
      co_return;
    }
    co_await Delay(RetryDelaySeconds, cancel);
  }
  NextStep();
}

void TutorialBoxStep::Unbind() {
  _search.Cancel();
  for (const auto& box : std::exchange(_targets, {})) {
    if (box) box->OnPreTapped.Disconnect(this);
  }
  Hide();
  UIService::HideHand();
}

void TutorialBoxStep::OnPreTapped() {
  LogInteraction(Interaction());
  NextStep();
}

void TutorialBoxStep::OnStateChanged(const StateChangeMessage& change) {
  if (change.NewState != GameState::Playing) return UIService::HideHand();
  if (change.PreviousState == GameState::Lose && !_targets.empty()) Show(_targets);
}

void TutorialBoxStep::PointAt(const ZizoVazaBoxController& box, TutorialHandDirection direction, std::string hint) {
  UIService::ShowHandPointToItem({.direction = direction,
                                  .focusPos = CameraHelper::WorldToScreenPoint(box.GetNode().Position()),
                                  .hint = std::move(hint),
                                  .showCutOut = false,
                                  .blockRaycast = false})
      .Forget();
}

}  // namespace zv
