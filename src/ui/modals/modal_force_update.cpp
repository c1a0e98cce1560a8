/*
 * Lays out a notice whose single button opens the store page, then writes the two versions into
 * its label when the argument arrives. The dialog gets no close action and the button does not
 * close the modal, so the notice is still up after the store has been opened.
 */
#include "ui/modals/modal_force_update.h"

#include "analytics/firebase_tracker.h"
#include "engine/window/device.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "remoteconfig/force_update_data.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/modals/notice_dialog.h"

namespace zv {
namespace {

void GoToStore() {
  Device::Get().OpenUrl(Platform::Get().GetSettings().PlayStoreUrl);
  FirebaseTracker::LogPopupInteract("", "force_update", "to_store");
}

}  // namespace

void ModalForceUpdate::Build() {
  const auto [dialog, well, buttons] =
      NoticeDialog(GetNode(), Localized("update_title"), nullptr, Localized("update_description"));
  kit::Picture(well, "gift", "Kit/icon_gift").At(0, 50).Sized(270, 270);
  _versionText = kit::Label(well, "version", "", kit::kHeading).Anchor(anchor::kBottom).At(0, 70);
  kit::TextButton(buttons, "update", Localized("update_button"))->OnClick.Connect(GoToStore);
}

Task<> ModalForceUpdate::Initialize(ForceUpdateData args) {
  const auto data = std::move(args);
  // An `oldVersion` of 1.2 and a `newVersion` of 1.3 read "1.2 > 1.3".
  _versionText->SetText(data.oldVersion + " > " + data.newVersion);
  return {};
}

}  // namespace zv
