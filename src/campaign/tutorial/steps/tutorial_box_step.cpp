/*
 * Runs the course shared by the steps that wait for a tap on a box: search for targets, connect to
 * their taps, have the subclass show them, and undo it all at the end. `_targets` holds the
 * connected boxes, and while it is empty nothing is shown. The start of a level goes through
 * `Unbind` and then searches again, so one step can bind several times before it completes.
 */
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
    // `Unbind` cancels the running search, so it has to come before the token for the new one is
    // taken.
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

// The first look comes without delay: a board that is ready after 0.25 s is found by the fourth
// look, at 0.3 s.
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
  // The member is emptied before the loop, so a second `Unbind` finds nothing to disconnect.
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
  // Without targets the search is still on, and `BindTargets` will call `Show` itself.
  if (change.PreviousState == GameState::Lose && !_targets.empty()) Show(_targets);
}

namespace {

/// The hand touches the box at its gate and lies beyond it, over the way out, so that it hides none of the animals
/// inside. It keeps the side that `wanted` leans to along the gate's edge.
TutorialHandDirection OutOfGate(GateDirection gate, TutorialHandDirection wanted) {
  using enum TutorialHandDirection;
  const bool right = wanted == right_down || wanted == right_up;
  const bool up = wanted == left_up || wanted == right_up;
  // The gate fixes one axis and `wanted` the other: for `right_down`, a `Bottom` gate gives
  // `right_up` and a `Left` gate gives `left_down`.
  switch (gate) {
    case GateDirection::Bottom:
      return right ? right_up : left_up;
    case GateDirection::Top:
      return right ? right_down : left_down;
    case GateDirection::Right:
      return up ? right_up : right_down;
    case GateDirection::Left:
      return up ? left_up : left_down;
  }
  return wanted;
}

}  // namespace

// Raycasts are not blocked, because the tap has to reach the boxes.
void TutorialBoxStep::PointAt(const ZizoVazaBoxController& box, TutorialHandDirection direction, std::string hint) {
  UIService::ShowHandPointToItem({.direction = OutOfGate(box.GateDir(), direction),
                                  .focusPos = CameraHelper::WorldToScreenPoint(box.GatePoint().Position()),
                                  .hint = std::move(hint),
                                  .showCutOut = false,
                                  .blockRaycast = false})
      .Forget();
}

}  // namespace zv
