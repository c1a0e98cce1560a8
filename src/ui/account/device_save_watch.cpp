#include "ui/account/device_save_watch.h"

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/task/task.h"
#include "engine/task/wait.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "playerdata/records/save_load_helper.h"
#include "ui/localization/localize_service.h"
#include "ui/scene/scene_loader.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

const Owned<const Preferences*> s_watched{nullptr};

/// A save is often the last thing that a screen does before the next one replaces it, and a toast shown in between
/// would never be seen.
constexpr float kTellAfterSeconds = 0.5f;

/// Not while a scene loads, nor under the cheers and rewards, which cover the toasts.
bool CanBeSeen() { return !SceneLoader::IsManagingScene() && !UIService::GetTopModal(ContainerKey::kModalPreview); }

Task<> Tell() {
  co_await DelayReal(kTellAfterSeconds);
  co_await WaitUntil(&CanBeSeen);
  if (Platform::Get().Prefs().CanSave()) co_return;
  Log::Warning("The player is told that the device cannot save");
  UIService::ShowToast(Localized("save_refused"));
}

Task<> RetryUntilSaved() {
  while (!Platform::Get().Prefs().CanSave()) {
    co_await DelayReal(DeviceSaveWatch::kRetrySeconds);
    Preferences& prefs = Platform::Get().Prefs();
    if (prefs.CanSave()) break;  // a save of the game's went through meanwhile, and said so
    if (prefs.Save()) SaveLoadHelper::LogSavedAgain();
  }
}

void OnCannotSave() {
  Tell().Forget();
  RetryUntilSaved().Forget();
}

}  // namespace

void DeviceSaveWatch::Start() {
  Preferences& prefs = Platform::Get().Prefs();
  if (std::exchange(*s_watched, &prefs) == &prefs) return;
  prefs.OnCannotSave.Connect(&OnCannotSave);
  // A refusal that came before the watch began is told now.
  if (!prefs.CanSave()) OnCannotSave();
}

}  // namespace zv
