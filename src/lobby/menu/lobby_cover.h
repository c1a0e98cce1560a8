#pragma once

#include "core/overlay/loading_screen.h"
#include "core/overlay/transition_ui.h"
#include "engine/task/wait.h"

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
