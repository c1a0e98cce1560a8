/*
 * Links the account, loads its cloud save and settles which save stays. Autosave is switched off
 * before linking, and both SelectLocal and the cloud path switch it on again through
 * ResumeServices. Without a conflict the device's save is kept at once; with one, a modal takes
 * over and its callbacks finish the work after Binding has returned.
 */
#include "playerdata/auth/binding_helper.h"

#include "campaign/boosters/booster_service.h"
#include "campaign/hearts/heart_service.h"
#include "campaign/level/campaign_config_data.h"
#include "campaign/level/campaign_data_repository.h"
#include "core/config/config_service.h"
#include "core/log/log_helper.h"
#include "core/messenger/world_messenger.h"
#include "core/overlay/transition_ui.h"
#include "playerdata/auth/binding_data_selected_message.h"
#include "playerdata/cloud/firebase_service.h"
#include "playerdata/cloud/store_data_service.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "ui/modals/conflict_data.h"
#include "ui/service/ui_service.h"

namespace zv {

namespace {

constexpr float kCoveredSeconds = 1;

// Undoes the two holds: the pending state from HandleConflictData and the autosave stop from
// Binding.
void ResumeServices() {
  PlayerService::ChangeServiceState(ServiceState::INITIALIZED);
  StoreDataService::canAutoSave = true;
}

void SelectLocal() {
  // The snapshot is chosen before the message goes out, so that subscribers find the kept save in
  // place.
  PlayerDataContext::SelectSnapshot(true);
  WorldMessenger::Pub(BindingDataSelectedMessage{.SelectLocal = true});
  ResumeServices();
}

/// Everything on the screen shows the old save, so the lobby is built anew behind the cover.
Task<> OnSelectCloudAsync() {
  PlayerDataContext::SelectSnapshot(false);
  // The cloud knows nothing of unlocked boosters, and may have no hearts.
  PlayerService::BoosterService().CheckUnlocksWithoutGrant();
  PlayerService::HeartService().FillIfNeverFilled();
  WorldMessenger::Pub(BindingDataSelectedMessage{.SelectLocal = false});

  co_await NextFrame();
  co_await TransitionUI::Instance().CoverAsync();
  co_await UIService::CloseScreenAsync(true);
  co_await UIService::CloseAllModalsAsync();
  co_await Delay(kCoveredSeconds);
  // The services resume while the cover still hides the screen, after the old screen and modals
  // are closed and before the main menu opens on the new save.
  ResumeServices();
  co_await NextFrame();
  co_await UIService::OpenScreenAsync(ScreenType::screen_main_menu, false);
  co_await TransitionUI::Instance().RevealAsync();
}

// The modal takes a plain callback, so the task is started here and not awaited.
void SelectCloud() { OnSelectCloudAsync().Forget(); }

/// False when the account could not be linked, or its save could not be read.
Task<bool> LinkAndLoad(std::function<void()> onLinked) {
  if (!(co_await FirebaseService::Binding()).IsSuccess()) co_return false;
  // This runs before the save is loaded, so the caller hears of the link even when loading then
  // fails.
  if (onLinked) onLinked();

  const ResultCode loaded = co_await PlayerDataContext::LoadDataAfterBinding();
  if (loaded.LogicCode == LogicCode::DATA_CONFLICTED) {
    BindingHelper::HandleConflictData(SelectCloud, SelectLocal);
    // An open question counts as success: no failure toast appears and the loading display ends,
    // while autosave stays off until the player chooses.
    co_return true;
  }
  if (!loaded.IsSuccess()) co_return false;
  SelectLocal();
  UIService::ShowToast("Binding successful");
  co_await UIService::CloseModalAsync();
  co_return true;
}

}  // namespace

Task<> BindingHelper::Binding(std::function<void(bool)> showLoading, std::function<void()> onSuccess) {
  StoreDataService::canAutoSave = false;
  if (showLoading) showLoading(true);
  // Stays false when an exception cuts the flow short, so a throw ends in the same toast as a
  // refusal.
  bool succeeded = false;
  try {
    succeeded = co_await LinkAndLoad(std::move(onSuccess));
  } catch (const std::exception& error) {
    LogHelper::LogException(error);
  }
  if (!succeeded) UIService::ShowToast("Binding failed");
  if (showLoading) showLoading(false);
}

void BindingHelper::HandleConflictData(std::function<void()> onConfirm, std::function<void()> onCancel) {
  PlayerService::ChangeServiceState(ServiceState::PENDING);
  // The level comes from the cloud's save, and the difficulty shown is the one configured for that
  // level.
  const int level = PlayerDataContext::CampaignData().CloudCurrentLevel();
  const DifficultyType difficulty = ConfigService::Get<CampaignConfigData>().GetDifficultyForDisplay(level);
  UIService::OpenModal(ModalType::modal_conflict_data,
                       {.args = ConflictData{std::move(onConfirm), std::move(onCancel), level, difficulty}});
}

}  // namespace zv
