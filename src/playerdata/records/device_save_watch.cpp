/*
 * Shows the player a message when the preferences cannot be saved, then saves again after each
 * delay until they can. `Start` connects the handler, and the handler starts the retry loop.
 */
#include "playerdata/records/device_save_watch.h"

#include "engine/base/log.h"
#include "engine/task/task.h"
#include "engine/task/wait.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

const Preferences* s_watched = nullptr;

Task<> RetryUntilSaved() {
  while (!Platform::Get().Prefs().CanSave()) {
    co_await DelayReal(DeviceSaveWatch::kRetrySeconds);
    Platform::Get().Prefs().Save();
  }
}

void OnCannotSave() {
  Log::Warning("The player is told that the device cannot save");
  UIService::ShowToast(Localized("save_refused"));
  RetryUntilSaved().Forget();
}

}  // namespace

void DeviceSaveWatch::Start() {
  Preferences& prefs = Platform::Get().Prefs();
  // `exchange` stores the new address and returns the old one, so starting twice on the same
  // preferences connects the handler once.
  if (std::exchange(s_watched, &prefs) == &prefs) return;
  prefs.OnCannotSave.Connect(&OnCannotSave);
  // A refusal that came before the watch began is told now.
  if (!prefs.CanSave()) OnCannotSave();
}

}  // namespace zv
