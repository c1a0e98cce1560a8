#pragma once

#include <deque>

#include "engine/navigation/view.h"
#include "ui/service/ui_service.h"

namespace zv {

/// The lobby's popups, one at a time and first in, first out. Each action continues the queue itself when it is done;
/// one that does not leaves the rest for the next entry.
template <class Args>
void OpenLobbyModal(ModalKey<Args> key, Action onClose, std::type_identity_t<Args> args);

class LobbyPopupQueue final : public Tracked {
 public:
  void EnqueueOpenAction(Action action) { _openActions.push_back({std::move(action)}); }
  /// The modal continues the queue when it closes. `action` runs right after it has been asked for.
  void EnqueueOpenModalAction(ModalKey<> key, Action action = {});
  template <class Args>
  void EnqueueOpenModalAction(ModalKey<Args> key, Action action, std::type_identity_t<Args> args) {
    EnqueueOpenAction([this, key, action = std::move(action), args = std::move(args)] {
      OpenLobbyModal(key, Continuation(), args);
      if (action) action();
    });
  }
  /// Marks how far `SkipEventPopups` skips.
  void EnqueueEndOfEventPopups() { _openActions.push_back({Continuation(), true}); }

  /// Runs the next action, if there is one.
  void ExecuteOpenActions();
  /// Drops everything up to the mark, if that is still ahead, and continues.
  void SkipEventPopups();
  /// `ExecuteOpenActions` as a callback, which may outlive the queue.
  Action Continuation() { return Bind(this, &LobbyPopupQueue::ExecuteOpenActions); }

 private:
  struct OpenAction {
    Action run;
    bool endsEventPopups = false;
  };

  std::deque<OpenAction> _openActions;
};

/// Opens a modal as the lobby does: a tap on its backdrop closes it.
void OpenLobbyModal(ModalKey<> key, Action onClose = {});
template <class Args>
void OpenLobbyModal(ModalKey<Args> key, Action onClose, std::type_identity_t<Args> args) {
  OpenModalOptions options{.closeWhenClickOnBackDrop = true, .onClose = std::move(onClose)};
  UIService::OpenModal(key, std::move(args), std::move(options));
}

}  // namespace zv
