/*
 * Raises the booster's button, keeps the hand on it while the level is in play, and moves on at
 * the first request to use a booster. `StartStep` takes the button and two subscriptions;
 * `CompleteStep` drops the subscriptions, hides the hand and lowers the button.
 */
#include "campaign/tutorial/steps/tutorial_booster_pointer_step.h"

#include "campaign/boosters/booster_button.h"
#include "campaign/boosters/booster_messages.h"
#include "campaign/level/campaign_service.h"
#include "campaign/tutorial/tutorial_messages.h"
#include "core/messenger/world_messenger.h"
#include "ui/service/ui_service.h"

namespace zv {

void TutorialBoosterPointerStep::StartStep() {
  // A tutorial that is about no booster has no button to point at, so the step is passed over.
  if (Booster() == BoosterType::NONE) return NextStep();
  _button = Ref(PlayerService::BoosterService().FindButton(Booster()));
  if (!_button) return;

  _button->SetSortingOrder(1, true);
  // The level may already be in play, with no change of state to come that would bring up the
  // hand.
  ShowHandDuringPlay();
  WorldMessenger::Sub<StateChangeMessage>(this, &TutorialBoosterPointerStep::ShowHandDuringPlay).AddTo(_subscriptions);
  WorldMessenger::Sub<TryUseBoosterMessage>(this, &TutorialBoosterPointerStep::OnTryUseBooster).AddTo(_subscriptions);
}

void TutorialBoosterPointerStep::CompleteStep() {
  PubSubExtension::UnsubscribeAll(_subscriptions);
  UIService::HideHand();
  // `StartStep` can have returned early without a button.
  if (_button) _button->SetSortingOrder(0, false);
}

/// Where nothing blocks the board the player may play on, and the hand must not hang over the level's result.
void TutorialBoosterPointerStep::ShowHandDuringPlay() {
  if (!_button || !PlayerService::CampaignService().IsPlaying()) return UIService::HideHand();
  UIService::ShowHandPointToItem({.direction = TutorialHandDirection::right_down,
                                  .focusPos = UIService::ScreenPointOf(_button->GetNode()),
                                  .showCutOut = false,
                                  .blockRaycast = false})
      .Forget();
}

// The message names the booster this tutorial is about, which need not be the one that was asked
// for.
void TutorialBoosterPointerStep::OnTryUseBooster() {
  WorldMessenger::Pub(ClickBoosterTutorialMessage{Booster()});
  LogInteraction(TutorialTrackingStatus::INTERACTION_POINTER_CLICK);
  NextStep();
}

}  // namespace zv
