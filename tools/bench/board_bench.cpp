#include "bench/game_run.h"
#include "board/builder/level_builder.h"
#include "board/level/level_crypto.h"
#include "campaign/level/campaign_service.h"
#include "engine/base/scope_exit.h"
#include "play/containers/box_controller.h"
#include "play/manager/board_framer.h"
#include "play/manager/game_play_manager.h"
#include "play/path/path_controller.h"
#include "playerdata/services/player_service.h"

namespace zv {
namespace {

constexpr int kLevelId = 2;
constexpr int kBoxesInARow = 8;
constexpr int kCarsPerTap = 4;
constexpr int kTaps = 6;
constexpr float kPatienceSeconds = 60;

/// Larger than any shipped level: sixteen full boxes of as many animals, with mysteries, ice and locks. No box takes
/// what another sends out.
VarUrizlevelData BusyLevel() {
  constexpr int kBoxes = 2 * kBoxesInARow;
  const auto colorOf = [](int number) {
    const int color = number % kBoxes;
    return static_cast<ItemColor>(color < std::to_underlying(ItemColor::None) ? color : color + 1);
  };
  // One place stays free, or the full path would be a loss and stand still.
  VarUrizlevelData level{.id = kLevelId, .pathCapacity = kTaps * kCarsPerTap + 1};
  level.pathWaypoints = std::vector<Vec2>{{-31, -5}, {31, -5}, {31, 5}, {-31, 5}};
  for (int index = 0; index < kBoxes; ++index) {
    const bool isAbove = index < kBoxesInARow;
    BoxData box{.worldPosition = {7.0f * static_cast<float>(index % kBoxesInARow) - 24.5f, isAbove ? 13.5f : -13.5f},
                .gateDirection = isAbove ? GateDirection::Bottom : GateDirection::Top,
                .slotCount = 8,
                .size = ZizoVazaBoxController::kPlainSize};
    for (int slot = 0; slot < box.slotCount; ++slot) {
      ItemSlotData item{.color = colorOf(slot < kCarsPerTap ? index + kBoxesInARow : index), .frozenDurability = 3};
      if (slot < 2) item.elementKinds.push_back(index % 2 ? ItemElementKind::Mystery : ItemElementKind::Frozen);
      box.itemSlots.push_back(std::move(item));
    }
    if (index >= kBoxes - 2) {
      box.boxElementKinds.push_back(index % 2 ? BoxHolderType::Glass_Stall : BoxHolderType::Passage);
      box.unlockRequiredCount = box.passageCount = 2;
    }
    level.boxes.push_back(std::move(box));
  }
  return level;
}

void PlayUntilPathIsFull(Driver& driver) {
  const auto isReady = [] {
    const auto* manager = ZizoVazaGamePlayManager::Current();
    return manager && manager->LevelRecord() && !manager->IsLoadingLevel();
  };
  Require(driver.RunUntil(isReady, kPatienceSeconds), "the game did not start");
  PlayerService::RemoteLevels()[kLevelId] = std::make_shared<VarUrizlevelData>(BusyLevel());
  PlayerService::CampaignService().SetLevel(kLevelId);
  PlayerService::CampaignService().LoadLevel(kLevelId);
  Require(driver.RunUntil(isReady, kPatienceSeconds), "the level did not load");

  const ZizoVazaLevelBuilder& board = ZizoVazaGamePlayManager::Current()->Builder();
  for (int index = 0; index < kTaps; ++index) board.Boxes()[index]->OnTouchDown(Vec2(0), TouchContext::Normal);
  Require(driver.RunUntil([&] { return board.PathCtrl()->ItemCount() == kTaps * kCarsPerTap; }, kPatienceSeconds),
          "the path did not fill");
}

/// Decrypting, building and fitting, with the pools as a level before has left them.
double MeasureLevelLoad() {
  const Bytes file = ZizoVazaLevelCrypto::Encrypt(kLevelId, BusyLevel());
  Node& scene = Node::Create("bench");
  const ScopeExit remove([&] { scene.Destroy(); });
  ZizoVazaLevelBuilder builder(scene);
  BoardFramer framer(builder, scene.AddChild("field").Sized(4, 7), 1);
  const auto load = [&] {
    const LevelRecordPtr level = ZizoVazaLevelCrypto::TryDecrypt(kLevelId, file);
    framer.Measure(*level);
    builder.Build(*level, framer.Fitter().LevelOffset(), framer.Fitter().LevelContentMinY());
    framer.Fit();
  };
  return Timings(CLOCK_MONOTONIC, 30, load, [&] { builder.Cleanup(); }).Percentile(50);
}

}  // namespace

void MeasureBoard(Driver& driver, GameFigures& figures) {
  PlayUntilPathIsFull(driver);
  figures["board"] = MeasureFrames(driver);
  figures["level_load"] = {.milliseconds = MeasureLevelLoad()};
}

}  // namespace zv
