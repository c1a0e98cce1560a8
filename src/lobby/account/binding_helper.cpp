/*
 * Runs account linking from the sign-in to the choice of a save. Binding stops autosave and links
 * the account, and OnBindingSuccess then loads the account's save and either keeps the device's at
 * once or, on a conflict, holds the services and asks the player. Both choices select a snapshot,
 * announce it and resume the services, but taking the cloud's also closes the screen and opens the
 * main menu again behind the transition cover.
 */
#include "lobby/account/binding_helper.h"

#include "campaign/boosters/booster_service.h"
#include "campaign/hearts/heart_service.h"
#include "campaign/level/campaign_config_data.h"
#include "campaign/level/campaign_data_repository.h"
#include "core/config/config_service.h"
#include "core/log/log_helper.h"
#include "core/messenger/world_messenger.h"
#include "playerdata/auth/binding_data_selected_message.h"
#include "playerdata/auth/conflict_data.h"
#include "playerdata/cloud/firebase_service.h"
#include "playerdata/cloud/store_data_service.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "ui/localization/localize_service.h"
#include "ui/modals/modal_conflict_data.h"
#include "ui/overlay/transition_ui.h"
#include "ui/service/ui_service.h"

namespace zv {

namespace {

constexpr float kCoveredSeconds = 1;

// Lifts both holds at once: the PENDING state set by HandleConflictData and the autosave that
// Binding turned off.
void ResumeServices() {
  PlayerService::ChangeServiceState(ServiceState::INITIALIZED);
  StoreDataService::canAutoSave = true;
}

}  // namespace

Task<> BindingHelper::Binding(std::function<void(bool)> showLoading, std::function<void()> onSuccess) {
  StoreDataService::canAutoSave = false;
  if (showLoading) showLoading(true);
  // The cover of the account screen must go whatever happens, or the player is stuck behind it.
  try {
    if ((co_await FirebaseService::Binding()).IsSuccess()) {
      // Runs before the account's save is loaded, so the callback may show the account as linked
      // but must not count on the final player data.
      if (onSuccess) onSuccess();
      co_await OnBindingSuccess();
    } else {
      UIService::ShowToast(Localized("binding_failed"));
    }
  } catch (const std::exception& error) {
    LogHelper::LogException(error);
    UIService::ShowToast(Localized("binding_failed"));
  }
  if (showLoading) showLoading(false);
}

Task<> BindingHelper::OnBindingSuccess() {
  const ResultCode loaded = co_await PlayerDataContext::LoadDataAfterBinding();
  // HandleConflictData opens the dialog without waiting for an answer, so Binding goes on to take
  // its loading cover away while the player is still choosing.
  if (loaded.LogicCode == LogicCode::DATA_CONFLICTED) co_return HandleConflictData(SelectCloud, SelectLocal);
  // A save that could not be read is neither kept nor replaced, and the player is told so.
  if (!loaded.IsSuccess()) co_return UIService::ShowToast(Localized("binding_failed"));

  SelectLocal();
  UIService::ShowToast(Localized("binding_success"));
  co_await UIService::CloseModalAsync();
}

void BindingHelper::HandleConflictData(std::function<void()> onConfirm, std::function<void()> onCancel) {
  PlayerService::ChangeServiceState(ServiceState::PENDING);
  // The dialog describes the cloud's save, so the level comes from there and the difficulty is
  // looked up for that level, not for the device's.
  const int level = PlayerDataContext::CampaignData().CloudCurrentLevel();
  const DifficultyType difficulty = ConfigService::Get<CampaignConfigData>().GetDifficultyForDisplay(level);
  UIService::OpenModal<ModalType::modal_conflict_data>(
      ConflictData{std::move(onConfirm), std::move(onCancel), level, difficulty});
}

void BindingHelper::SelectLocal() {
  PlayerDataContext::SelectSnapshot(true);
  WorldMessenger::Pub(BindingDataSelectedMessage{.SelectLocal = true});
  ResumeServices();
}

// The dialog takes a plain callback, so the task is started here and not awaited.
void BindingHelper::SelectCloud() { OnSelectCloudAsync().Forget(); }

Task<> BindingHelper::OnSelectCloudAsync() {
  PlayerDataContext::SelectSnapshot(false);
  // The cloud knows nothing of unlocked boosters, and may have no hearts.
  PlayerService::BoosterService().CheckUnlocksWithoutGrant();
  PlayerService::HeartService().FillIfNeverFilled();
  WorldMessenger::Pub(BindingDataSelectedMessage{.SelectLocal = false});

  // Everything on the screen shows the old save.
  co_await NextFrame();
  // Each step is awaited in turn: the cover comes first, so that the player doesn't see the old
  // screen and its modals being torn down.
  co_await TransitionUI::Instance().CoverAsync();
  co_await UIService::CloseScreenAsync(true);
  co_await UIService::CloseAllModalsAsync();
  co_await Delay(kCoveredSeconds);
  // The services resume only after the old screen and modals are closed, and before the main menu
  // is opened on the selected save.
  ResumeServices();
  co_await NextFrame();
  co_await UIService::OpenScreenAsync<ScreenType::screen_main_menu>(false);
  co_await TransitionUI::Instance().RevealAsync();
}

}  // namespace zv
