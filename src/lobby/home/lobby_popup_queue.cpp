#include "lobby/home/lobby_popup_queue.h"

#include <algorithm>

#include "ui/service/ui_service.h"

namespace zv {

void OpenLobbyModal(ModalType modalType, Action onClose, ViewArgs args) {
  UIService::OpenModal(modalType,
                       {.closeWhenClickOnBackDrop = true, .onClose = std::move(onClose), .args = std::move(args)});
}

void LobbyPopupQueue::EnqueueOpenModalAction(ModalType modalType, Action action, ViewArgs args) {
  EnqueueOpenAction([this, modalType, action = std::move(action), args = std::move(args)] {
    OpenLobbyModal(modalType, Continuation(), args);
    if (action) action();
  });
}

void LobbyPopupQueue::ExecuteOpenActions() {
  if (_openActions.empty()) return;
  const Action run = std::move(_openActions.front().run);
  _openActions.pop_front();
  run();
}

void LobbyPopupQueue::SkipEventPopups() {
  const auto mark = std::ranges::find_if(_openActions, &OpenAction::endsEventPopups);
  if (mark != _openActions.end()) _openActions.erase(_openActions.begin(), mark + 1);
  ExecuteOpenActions();
}

}  // namespace zv
