/*
 * Shows an offline notice whose retry button runs a connection check behind a spinner. A failed
 * check leaves the modal open and shows a toast; a successful one closes it, but only once it is
 * at the top of its stack. The close button is built in either case, and the argument then decides
 * whether it is active.
 */
#include "ui/modals/modal_no_internet.h"

#include "analytics/firebase_tracker.h"
#include "core/network/internet_checker.h"
#include "engine/navigation/containers.h"
#include "ui/kit/kit.h"
#include "ui/localization/localize_service.h"
#include "ui/modals/notice_dialog.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

constexpr float kCheckTimeOut = 2;

}  // namespace

void ModalNoInternet::Build() {
  const auto [dialog, well, buttons] = NoticeDialog(GetNode(), Localized("no_internet_title"), Art("Kit/icon_no_wifi"),
                                                    Localized("no_internet_description"), Bind(this, &Modal::Close));
  _btnClose = dialog.close->GetNode();
  _loadingCheck = kit::Spinner(well, "checking").Anchor(anchor::kBottomRight).At(-100, 100).Sized(120, 120).GetNode();
  _loadingCheck->SetActive(false);
  kit::TextButton(buttons, "retry", Localized("retry"))->OnClick.Connect(this, &ModalNoInternet::OnClickCheck);
}

Task<> ModalNoInternet::Initialize(ModalNoInternetData args) {
  _data = args;
  _btnClose->SetActive(_data.CanClose);
  return {};
}

// The check is started without being awaited, so the tracking goes out whatever the result turns
// out to be.
void ModalNoInternet::OnClickCheck() {
  Check().Forget();
  if (_data.CanPushTracking) FirebaseTracker::LogPopupInteract("", "no_internet", "retry");
}

Task<> ModalNoInternet::Check() {
  _loadingCheck->SetActive(true);
  co_await InternetChecker::CheckInternet(kCheckTimeOut);
  // The modal may have been destroyed during the check, and its spinner must not be touched then.
  if (IsDestroyed()) co_return;
  _loadingCheck->SetActive(false);
  if (!InternetChecker::HaveInternet) co_return UIService::ShowToast(Localized("no_internet_toast"));

  // Closing from further down the stack would take the modals above along.
  const auto* stack = GetNode().GetInParents<ModalContainer>();
  co_await WaitUntil([&] { return !stack->IsInTransition() && stack->Top() == this; }, DestroyToken());
  Close();
}

}  // namespace zv
