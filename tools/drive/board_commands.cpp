/*
 * Three script commands over the level in play: one taps a container, one replays a recorded
 * solution, one prints the board. Each goes through BoardPlayer::WaitForBoard before it touches
 * the level, so a script may give it while the level is still loading, and it fails when none
 * arrives in time.
 */
#include <ostream>

#include "board/authoring/level_source.h"
#include "board/builder/level_builder.h"
#include "campaign/level/campaign_service.h"
#include "drive/board_player.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/serial/json.h"
#include "play/containers/container_controller.h"
#include "play/items/item_controller.h"
#include "play/manager/game_play_manager.h"
#include "play/path/path_controller.h"
#include "playerdata/services/player_service.h"

namespace zv {
namespace {

void Box(Driver& driver, Arguments& arguments) { BoardPlayer(driver).Tap(arguments.Count()); }

void Solve(Driver& driver, Arguments&) {
  const BoardPlayer player(driver);
  // The recorded solution is read from the packaged level with the same id, not from the level
  // record in play.
  const LevelSource source = LevelSource::OfPackagedLevel(player.WaitForBoard().LevelRecord()->id);
  if (source.solution.empty()) throw DriveError("the level has no recorded solution");
  player.Play(source.solution);
}

/// Only settled items show, and a holder that has not been built has no slots.
Value Describe(const IContainerLike* container) {
  Value items = Value::List();
  // A null container skips the loop and prints as no items and not complete.
  for (int slot = 0; container && slot < container->MaxSlots(); ++slot) {
    ZizoVazaItemController* item = container->GetReservation(slot);
    // A slot can be reserved for an item that the container does not hold yet; it prints as
    // ItemColor::None, just like an unreserved one.
    const bool isSettled = item && std::ranges::count(container->Items(), ItemRef(item)) > 0;
    items.Add(static_cast<int>(isSettled ? item->Color() : ItemColor::None));
  }
  return Value::Object({{"items", std::move(items)}, {"complete", container && container->IsComplete()}});
}

void PrintBoard(Driver& driver, Arguments&) {
  const ZizoVazaGamePlayManager& manager = BoardPlayer(driver).WaitForBoard();
  const ZizoVazaPathController& path = *manager.Builder().PathCtrl();
  Value boxes = Value::List();
  // Walks the record's own order and adds an entry even for a null container, so the third entry
  // printed is the one that "box 2" taps.
  for (int index = 0; index < std::ssize(manager.LevelRecord()->boxes); ++index) {
    boxes.Add(Describe(manager.Builder().ContainerOfRecord(index)));
  }
  const Value board = Value::Object({{"id", manager.LevelRecord()->id},
                                     {"state", NameOf(PlayerService::CampaignService().CurrentState())},
                                     {"capacity", path.Capacity()},
                                     {"occupied", path.OccupiedCount()},
                                     {"boxes", std::move(boxes)}});
  driver.Output() << WriteJson(Value::Object({{"board", board}})) << '\n' << std::flush;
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
