/*
 * Picks the fullest packaged level, enters it through the game's own navigation and taps its boxes
 * until the path is as full as the level allows, then measures frames on that crowded board.
 * Loading the same level is timed separately, on a builder and scene node made for the purpose.
 * The two measurements are tied by the level's id, which the first leaves in the `board` counters
 * and the second reads back, so the board has to be measured first.
 */
#include "bench/game_run.h"
#include "board/authoring/level_source.h"
#include "board/builder/level_builder.h"
#include "board/level/level_crypto.h"
#include "campaign/level/campaign_service.h"
#include "drive/board_player.h"
#include "engine/base/scope_exit.h"
#include "play/containers/box_controller.h"
#include "play/manager/board_framer.h"
#include "play/manager/game_play_manager.h"
#include "play/path/path_controller.h"
#include "playerdata/services/player_service.h"
#include "ui/scene/navigation_helper.h"

namespace zv {
namespace {

int CountAnimals(const VarUrizlevelData& level) {
  const auto isAnimal = [](const ItemSlotData& slot) { return !slot.IsEmpty(); };
  std::ptrdiff_t count = 0;
  for (const BoxData& box : level.PresentBoxes()) {
    count += std::ranges::count_if(box.itemSlots, isAnimal);
    count += std::ranges::count_if(box.GetEffectiveGarageSlots(), isAnimal);
  }
  return static_cast<int>(count);
}

/// The packaged level with the most animals and, among those, the most room on its path.
VarUrizlevelData BusiestLevel() {
  // Pairs compare by their first part, then by their second: 30 animals with room for 5 outrank 29
  // with room for 9.
  const auto load = [](const VarUrizlevelData& level) { return std::pair(CountAnimals(level), level.pathCapacity); };
  VarUrizlevelData busiest;
  for (int id = 1; id <= PlayerService::CampaignService().MaxLevel(); ++id) {
    const VarUrizlevelData level = LevelSource::OfPackagedLevel(id).level;
    // On a full tie the later level wins, as equal loads replace the one held.
    if (load(level) >= load(busiest)) busiest = level;
  }
  return busiest;
}

void EnterLevel(GameRun& run, int id) {
  constexpr int kIntroSeconds = 6;
  PlayerService::CampaignService().SetLevel(id);
  NavigationHelper::GotoGamePlay().Forget();
  for (int second = 0; second < kIntroSeconds; ++second) run.WatchFor(1);
  Require(BoardPlayer(run.driver).WaitForBoard().LevelRecord()->id == id, "another level was loaded");
}

/// Taps box after box until the level's capacity is taken. Some places are added to it first, because a path with none
/// left is a loss and stands still.
void FillPath(Driver& driver) {
  constexpr int kSparePlaces = 8;
  constexpr std::size_t kMostTaps = 200;
  const BoardPlayer player(driver);
  const ZizoVazaLevelBuilder& board = player.WaitForBoard().Builder();
  ZizoVazaPathController& path = *board.PathCtrl();
  // Read before the spare places are added, so that it stays the level's own capacity: with 20
  // places the loop ends once 20 are taken, and the 8 added ones keep the path from being full.
  const int full = path.Capacity();
  path.AddCapacity(kSparePlaces);
  // Goes round the boxes in order and starts over after the last. Not every tap has to add an
  // animal, so the limit of 200 ends a run that makes no progress.
  for (std::size_t tap = 0; path.OccupiedCount() < full; ++tap) {
    Require(tap < kMostTaps, "the path did not fill");
    board.Boxes()[tap % board.Boxes().size()]->OnTouchDown(Vec2(0), TouchContext::Normal);
    player.WaitUntilSettled();
  }
  Require(!path.IsPaused(), "the level was lost");
}

/// Decrypting, building and fitting, with the pools as a level before has left them.
double LevelLoadMilliseconds(const VarUrizlevelData& record) {
  // Encrypted once, outside `load`, so that only the decryption is part of the work timed.
  const Bytes file = ZizoVazaLevelCrypto::Encrypt(record.id, record).value();
  Node& scene = Node::Create("bench");
  // Declared before the builder and the framer, so it runs after both are destroyed and their node
  // outlives them.
  const ScopeExit remove([&] { scene.Destroy(); });
  ZizoVazaLevelBuilder builder(scene);
  BoardFramer framer(builder, scene.AddChild("field").Sized(4, 7), 1);
  // The order matters: `Build` takes its offset and lowest content line from the fitter, which
  // `Measure` is called on first.
  const auto load = [&] {
    const LevelRecordPtr level = ZizoVazaLevelCrypto::TryDecrypt(record.id, file);
    framer.Measure(*level);
    builder.Build(*level, framer.Fitter().LevelOffset(), framer.Fitter().LevelContentMinY());
    framer.Fit();
  };
  return Timings(CLOCK_MONOTONIC, Runs(30), load, [&] { builder.Cleanup(); }).Percentile(50);
}

}  // namespace

void MeasureBoard(GameRun& run) {
  const VarUrizlevelData level = BusiestLevel();
  EnterLevel(run, level.id);
  FillPath(run.driver);
  run.MeasureFrames("board");
  run.figures["board"].counters["level"] = level.id;
}

void MeasureLevelLoad(GameRun& run) {
  const auto id = static_cast<int>(run.figures.at("board").counters.at("level").value);
  run.figures["level_load"].milliseconds = LevelLoadMilliseconds(LevelSource::OfPackagedLevel(id).level);
}

}  // namespace zv
