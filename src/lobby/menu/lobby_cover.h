#pragma once

#include "engine/task/wait.h"
#include "ui/overlay/loading_screen.h"
#include "ui/overlay/transition_ui.h"

// The lobby opens behind a cover, so what the player has to see waits for one of these.

namespace zv {

inline Wait UntilTransitionEnds(CancelToken cancel = {}) {
  return WaitUntil([] { return !TransitionUI::Instance().IsTransitioning(); }, std::move(cancel));
}

/// Waits for the loading screen as well.
inline Wait UntilLobbyIsUncovered(CancelToken cancel = {}) {
  return WaitUntil([] { return !TransitionUI::Instance().IsTransitioning() && !LoadingScreen::Instance().IsShowing(); },
                   std::move(cancel));
}

}  // namespace zv
