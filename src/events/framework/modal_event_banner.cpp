/*
 * Runs a banner from its opening to the event's screen, handing the finishing action from one to
 * the other.
 */
#include "events/framework/modal_event_banner.h"

#include "ui/service/ui_service.h"

namespace zv {

Task<> ModalEventBanner::Initialize(Action args) {
  _onFinished = std::move(args);
  OnClosed.Connect(this, [this] {
    if (_onFinished) _onFinished();
  });
  // The handler above is connected first, so that this early close still runs the action.
  if (!IsOpenEvent()) return UIService::ForceCloseModalAsync(*this);
  OnInitialize();
  return {};
}

void ModalEventBanner::ForceClose() { UIService::ForceCloseModalAsync(*this).Forget(); }

Task<> ModalEventBanner::EnterAsync() {
  if (!IsOpenEvent()) co_return ForceClose();
  // The key and the action are taken out before the banner closes, as its members may be gone
  // afterwards. Emptying `_onFinished` also keeps the close from running the action too early.
  const ModalKey<> mainModal = MainModalType();
  const Action onMainClosed = std::exchange(_onFinished, {});
  co_await LeaveForMain();
  co_await UIService::OpenModalAsync(mainModal, {.closeWhenClickOnBackDrop = true, .onClose = onMainClosed});
}

}  // namespace zv
