#include <ostream>

#include "board/authoring/level_source.h"
#include "board/builder/level_builder.h"
#include "campaign/level/campaign_service.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/input/ui_raycast.h"
#include "engine/navigation/view.h"
#include "engine/render/camera.h"
#include "engine/serial/json.h"
#include "play/containers/container_controller.h"
#include "play/items/item_controller.h"
#include "play/manager/game_play_manager.h"
#include "play/path/path_controller.h"
#include "playerdata/services/player_service.h"

namespace zv {
namespace {

constexpr float kLoadPatience = 30;
/// How long a tap waits for a modal to leave.
constexpr float kTapPatience = 2;

const ZizoVazaGamePlayManager& WaitForBoard(Driver& driver) {
  const auto isReady = [] {
    const auto* manager = ZizoVazaGamePlayManager::Current();
    return manager && manager->Builder().PathCtrl() && !manager->IsLoadingLevel();
  };
  if (!driver.RunUntil(isReady, kLoadPatience)) throw DriveError("no level is on the board");
  return *ZizoVazaGamePlayManager::Current();
}

Vec2 TapPointOfBox(Driver& driver, int index) {
  const auto* container = dynamic_cast<ContainerController*>(WaitForBoard(driver).Builder().ContainerOfRecord(index));
  if (!container) throw DriveError(fmt::format("box {} is not on the board", index));
  return Camera::Main().WorldToScreen(container->Collider().WorldCenter());
}

const Modal* ModalAt(Vec2 point) {
  for (const Node* hit : RaycastUi(point)) {
    if (const auto* modal = hit->GetInParents<Modal>()) return modal;
  }
  return nullptr;
}

void TapBox(Driver& driver, int index) {
  const Vec2 point = TapPointOfBox(driver, index);
  driver.RunUntil([point] { return !Input::Get().IsBlocked() && !ModalAt(point); }, kTapPatience);
  if (const Modal* modal = ModalAt(point)) {
    throw DriveError(fmt::format("box {} is covered by {}", index, modal->GetNode().Path()));
  }
  driver.Tap(point);
}

void Box(Driver& driver, Arguments& arguments) { TapBox(driver, arguments.Count()); }

void Solve(Driver& driver, Arguments&) {
  const LevelSource source = LevelSource::OfPackagedLevel(WaitForBoard(driver).LevelRecord()->id);
  if (source.solution.empty()) throw DriveError("the level has no recorded solution");
  for (const SolutionTap& tap : source.solution) {
    driver.RunFor(tap.wait);
    TapBox(driver, tap.box);
  }
}

/// Only settled items show, and a holder that has not been built has no slots.
Value Describe(const IContainerLike* container) {
  Value items = Value::List();
  for (int slot = 0; container && slot < container->MaxSlots(); ++slot) {
    ZizoVazaItemController* item = container->GetReservation(slot);
    const bool isSettled = item && std::ranges::count(container->Items(), ItemRef(item)) > 0;
    items.Add(static_cast<int>(isSettled ? item->Color() : ItemColor::None));
  }
  return Value::Object({{"items", std::move(items)}, {"complete", container && container->IsComplete()}});
}

void PrintBoard(Driver& driver, Arguments&) {
  const ZizoVazaGamePlayManager& manager = WaitForBoard(driver);
  const ZizoVazaPathController& path = *manager.Builder().PathCtrl();
  Value boxes = Value::List();
  for (int index = 0; index < std::ssize(manager.LevelRecord()->boxes); ++index) {
    boxes.Add(Describe(manager.Builder().ContainerOfRecord(index)));
  }
  const Value board = Value::Object({{"id", manager.LevelRecord()->id},
                                     {"state", NameOf(PlayerService::CampaignService().CurrentState())},
                                     {"capacity", path.Capacity()},
                                     {"occupied", path.OccupiedCount()},
                                     {"boxes", std::move(boxes)}});
  driver.Output() << WriteJson(Value::Object({{"board", board}})) << std::endl;
}

}  // namespace

std::vector<Command> BoardCommands() {
  return {
      {"box", "INDEX", "taps that box or garage of the level record, once the level has loaded", Box},
      {"solve", "", "plays the level's recorded solution, up to its last tap", Solve},
      {"board", "", "prints the level's boxes and its path, as one line of JSON", PrintBoard},
  };
}

}  // namespace zv
