/*
 * Plays a level through the driver: it waits for the board, finds where a container is on the
 * screen and taps there as a finger would. Play repeats this for each move of a solution and lets
 * the board settle before each tap. The waits count frames of game time, so the limits do not
 * depend on how fast the machine is.
 */
#include "drive/board_player.h"

#include <algorithm>

#include "board/builder/level_builder.h"
#include "drive/driver.h"
#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/input/ui_raycast.h"
#include "engine/navigation/view.h"
#include "engine/render/camera.h"
#include "play/containers/box_controller.h"
#include "play/manager/game_play_manager.h"
#include "play/path/path_controller.h"

namespace zv {
namespace {

// Seconds of game time: 90 s are 5400 frames at the driver's step.
constexpr float kLoadPatience = 30;
constexpr float kSettlePatience = 90;
/// How long a tap waits for a modal to leave.
constexpr float kTapPatience = 2;

const Modal* ModalAt(Vec2 point) {
  for (const Node* hit : RaycastUi(point)) {
    if (const auto* modal = hit->GetInParents<Modal>()) return modal;
  }
  return nullptr;
}

// One container that is releasing or refuses taps is enough to keep the whole board unsettled.
bool IsSettled(const ZizoVazaLevelBuilder& board) {
  const ZizoVazaPathController& path = *board.PathCtrl();
  const auto isBusy = [](const IContainerLike* box) { return box->IsReleasing() || !box->IsTapAllowed(); };
  return path.InFlightOut().empty() && path.InFlightIn().empty() && path.IsDeadlocked() &&
         std::ranges::none_of(board.AllContainers(), isBusy) &&
         std::ranges::none_of(board.Boxes(), [](const auto& box) { return box->IsCelebrating(); });
}

}  // namespace

const ZizoVazaGamePlayManager& BoardPlayer::WaitForBoard() const {
  const auto isReady = [] {
    const auto* manager = ZizoVazaGamePlayManager::Current();
    return manager && manager->Builder().PathCtrl() && !manager->IsLoadingLevel();
  };
  if (!_driver.RunUntil(isReady, kLoadPatience)) throw DriveError("no level is on the board");
  // Current() cannot be null here: isReady has just seen it, and no frame has run since.
  return *ZizoVazaGamePlayManager::Current();
}

void BoardPlayer::WaitUntilSettled() const {
  const Ref<const ZizoVazaGamePlayManager> manager = WaitForBoard();
  const Ref<ZizoVazaPathController> path(manager->Builder().PathCtrl());
  // A box that opens in one frame draws its animals in the next, so one calm frame proves nothing.
  int calmFrames = 0;
  const auto isCalm = [&] {
    // A path that has gone counts as calm, and IsSettled, which dereferences the path controller,
    // is then not called. A busy frame sets the count back to 0. On a board that is calm from the
    // start the tests count 1, 2, 3, so two frames run.
    calmFrames = !path || IsSettled(manager->Builder()) ? calmFrames + 1 : 0;
    return calmFrames > 2;
  };
  if (!_driver.RunUntil(isCalm, kSettlePatience)) throw DriveError("the board does not settle");
}

void BoardPlayer::Tap(int index) const {
  const auto* container = dynamic_cast<ContainerController*>(WaitForBoard().Builder().ContainerOfRecord(index));
  // A null container and one of another type than ContainerController both end here.
  if (!container) throw DriveError(fmt::format("box {} is not on the board", index));

  const Vec2 point = Camera::Main().WorldToScreen(container->Collider().WorldCenter());
  // Running out of time is no error by itself; the modal is looked up again below, so that the
  // message can name it.
  _driver.RunUntil([point] { return !Input::Get().IsBlocked() && !ModalAt(point); }, kTapPatience);
  if (const Modal* modal = ModalAt(point)) {
    throw DriveError(fmt::format("box {} is covered by {}", index, modal->GetNode().Path()));
  }
  _driver.Tap(point);
}

// Nothing waits after the last tap, so its effects are still under way on return.
void BoardPlayer::Play(std::span<const SolutionTap> solution) const {
  for (const SolutionTap& tap : solution) {
    WaitUntilSettled();
    _driver.RunFor(tap.wait);
    Tap(tap.box);
  }
}

}  // namespace zv
