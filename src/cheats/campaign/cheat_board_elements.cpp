/*
 * Ties each button to a test method of one element type. A press looks the board up afresh, closes
 * the panel and runs the method on the first element of that type. With no level or no such
 * element, it only writes a warning.
 */
#include "cheats/campaign/cheat_board_elements.h"

#include <fmt/format.h>

#include "board/elements/color_locker/color_locker_model.h"
#include "board/elements/count_locker/count_locker_model.h"
#include "board/elements/hidden_box/hidden_box_model.h"
#include "board/elements/key/key_holder_unit.h"
#include "board/elements/padlock/pad_locker_model.h"
#include "cheats/panel/cheat_form.h"
#include "engine/base/log.h"
#include "engine/navigation/view.h"
#include "play/manager/game_play_manager.h"
#include "play/path/path_controller.h"

namespace zv {
namespace {

/// The first one on the board of the level being played, shown or not; null, and a line in the log, without one.
template <class T>
T* FirstOnBoard(std::string_view what) {
  // The board is reached as the parent of the path controller's node. A null controller counts as
  // no level being played.
  const auto& path = ZizoVazaGamePlayManager::levelContext->zizoVazaPathController;
  const Node* board = path ? path->GetNode().Parent() : nullptr;
  if (!board) {
    Log::Warning("[CheatBoardElements] No level is being played.");
    return nullptr;
  }
  const std::vector<T*> found = board->GetAllInChildren<T>(true);
  if (found.empty()) Log::Warning(fmt::format("[CheatBoardElements] This level has no {}.", what));
  return found.empty() ? nullptr : found.front();
}

}  // namespace

// Builds the action without searching yet, so the element comes from the board as it is at the
// press. T is deduced from the member pointer: a void (PadLockerModel::*)() searches for a
// PadLockerModel. The action keeps `what` as a view, so the text must outlive it, as the string
// literals in Build do.
template <class T>
Action CheatBoardElements::Try(std::string_view what, void (T::*tool)()) {
  return [this, what, tool] {
    // Searched before the panel closes, so the panel stays open when there is nothing to play.
    T* target = FirstOnBoard<T>(what);
    if (!target) return;
    // The panel would hide the board while the animation plays.
    if (auto* panel = GetNode().GetInParents<Modal>()) panel->Close();
    (target->*tool)();
  };
}

void CheatBoardElements::Build() {
  const CheatForm form(GetNode(), "Board elements");
  form.Note("Plays it on the first one of the board; nothing is counted.");
  form.Buttons({{"key_flight", "Key", Try("key", &KeyHolderUnit::TestUnlockFlight)},
                {"padlock", "Padlock", Try("padlock", &PadLockerModel::TestUnlock)},
                {"curtain", "Curtain", Try("curtain", &ColorLockerModel::TestHideOpen)}});
  form.Buttons({{"glass_case", "Glass case", Try("glass case", &CountLockerModel::TestHideBreak)},
                {"crate", "Crate", Try("crate", &HiddenBoxModel::TestHideBreak)}});
}

}  // namespace zv
