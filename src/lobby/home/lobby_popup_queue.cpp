/*
 * Runs the lobby's waiting actions one at a time; the next starts when ExecuteOpenActions is
 * called again, as a modal queued here does on closing.
 */
#include "lobby/home/lobby_popup_queue.h"

#include <algorithm>

namespace zv {

void OpenLobbyModal(ModalKey<> key, Action onClose) {
  UIService::OpenModal(key, {.closeWhenClickOnBackDrop = true, .onClose = std::move(onClose)});
}

void LobbyPopupQueue::EnqueueOpenModalAction(ModalKey<> key, Action action) {
  EnqueueOpenAction([this, key, action = std::move(action)] {
    OpenLobbyModal(key, Continuation());
    if (action) action();
  });
}

void LobbyPopupQueue::ExecuteOpenActions() {
  if (_openActions.empty()) return;
  const Action run = std::move(_openActions.front().run);
  // Removed before it runs, since the action may itself call or extend the queue.
  _openActions.pop_front();
  run();
}

void LobbyPopupQueue::SkipEventPopups() {
  const auto mark = std::ranges::find_if(_openActions, &OpenAction::endsEventPopups);
  // The mark is dropped too: from A, mark, B only B is left, and runs next.
  if (mark != _openActions.end()) _openActions.erase(_openActions.begin(), mark + 1);
  ExecuteOpenActions();
}

}  // namespace zv
