/*
 * Locks the booster's button, waits until the modal container is at rest, and opens a modal filled
 * from the booster's config. Control returns through the modal's `onClose`, which leads to
 * `OnReceived` and so to the next step.
 */
#include "campaign/tutorial/steps/tutorial_show_booster_step.h"

#include "campaign/boosters/booster_button.h"
#include "campaign/boosters/modal_new_booster.h"
#include "core/assets/asset_service.h"
#include "engine/navigation/containers.h"
#include "ui/service/ui_service.h"

namespace zv {

void TutorialShowBoosterStep::StartStep() {
  if (Booster() == BoosterType::NONE) return NextStep();
  // The lock comes before the wait, so it already holds while the modal is still to open. If no
  // button is found, the modal opens all the same.
  if (BoosterButton* button = PlayerService::BoosterService().FindButton(Booster())) button->SetForcedLock(true);
  OpenModal().Forget();
}

Task<> TutorialShowBoosterStep::OpenModal() {
  // An opening that is dropped would leave the player under the tutorial's cover for good.
  co_await WaitUntil([] { return !ViewContainer::Named<ModalContainer>(ContainerKey::kModals).IsInTransition(); },
                     CancelToken::OnDestroy(*this));

  const BoosterConfig config = PlayerService::BoosterService().GetConfig(Booster());
  // Once the modal has been asked for, `onClose` is the only way this step moves on by itself.
  const ModalNewBoosterData data{.boosterType = Booster(),
                                 .boosterName = config.name,
                                 .boosterIcon = AssetService::LoadBoosterIcon(Booster()),
                                 .boosterDescription = config.description,
                                 .onClose = Bind(this, &TutorialShowBoosterStep::OnReceived)};
  UIService::OpenModal<ModalType::modal_new_booster>(data);
}

void TutorialShowBoosterStep::OnReceived() {
  LogInteraction(TutorialTrackingStatus::INTERACTION_RECEIVED);
  NextStep();
}

}  // namespace zv
