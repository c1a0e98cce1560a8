/*
 * Puts pooled, fully initialised items and a real path under the box tests, without the game's
 * scenes. A test adds its boxes with AddBox, then calls OpenPath once to join them to the loop,
 * and after that uses Tap to release items and RunUntil to let them drive. The order matters,
 * since OpenPath connects only the boxes that are in the list by then.
 */
#pragma once

#include "board/builder/pool_key.h"
#include "board/layout/level_space.h"
#include "core/pool/pool_service.h"
#include "engine/assets/asset_store.h"
#include "play/manager/game_play_manager.h"
#include "play/path/curved_path_generator.h"
#include "play/path/path_controller.h"
#include "play/release/box_release_orchestrator.h"
#include "support/container_test.h"

namespace zv {

/// Whole items on a loop of 20 by 10, with the shipped tuning, on a board that is scaled as a fitted one is.
class ItemTest : public ContainerTest {
 protected:
  using LongItem = ZizoVazaLongItemController;

  // The base class has already created the level node and registered the board and play types.
  ItemTest() {
    level.SetLocalScale(0.2f);
    LevelSpace::Bind(&level);
  }

  template <class T = Item>
  T& Spawn(ItemColor color = ItemColor::Red) {
    // Only Item itself comes from the pool of short items; any other T is taken from the long one.
    T& item = *PoolService::Spawn<T>(std::same_as<T, Item> ? ZizoVazaPoolKey::Item : ZizoVazaPoolKey::LongItem);
    item.GetNode().SetParent(level).SetLocalPosition(Vec3(0)).SetLocalScale(config.level.itemScale);
    item.Initialize(color);
    return item;
  }

  /// Above the loop for a positive `y`, and facing it. Its items are whole ones, at rest.
  ZizoVazaBoxController& AddBox(std::string rows, float x, float y = 13.5f, bool extra = false) {
    // MakeBox parses the rows and fills the box with bare items, which the loop below swaps for
    // pooled ones of the same colour.
    ZizoVazaBoxController& box = MakeBox(std::move(rows), y > 0 ? GateDirection::Bottom : GateDirection::Top, extra);
    box.GetNode().SetLocalPosition(Vec2(x, y));
    // Walks over a copy, because the body takes items out of the box and puts others in.
    for (const ItemRef& bare : ItemList(box.Items())) {
      // Both slots are read while the bare item still holds them, and the new item goes back into
      // the same ones.
      const int front = bare->AssignedSlotIdx();
      const int rear = bare->AssignedRearSlotIdx();
      Item& item = bare->IsLongItem() ? Spawn<LongItem>(bare->Color()) : Spawn(bare->Color());
      box.ForceRemoveSettledItem(*bare);
      bare->GetNode().Destroy();
      box.ForceRestoreItemToSlot(item, front, rear);
      item.GetNode().SetLocalPosition(item.GetParkTargetLevelPos(box));
    }
    boxes.emplace_back(box);
    return box;
  }

  /// After the boxes.
  void OpenPath(int capacity = 12) {
    const std::vector<Vec3> corners{{-10, -5, 0}, {10, -5, 0}, {10, 5, 0}, {-10, 5, 0}};
    path.Initialize(CurvedPathGenerator::Bake(corners, PathType::Loop, 8, 2), boxes,
                    {.capacity = capacity, .speed = config.car.itemSpeed, .gateEntryOffsetWorld = 1.5f});
    // Without this a box's orchestrator has no path to release its items to.
    for (const auto& box : boxes) box->ReleaseOrchestrator().Init(&path);
    // The scale repeats the one that the constructor gives the level. The context is static, so
    // each call overwrites the one before.
    ZizoVazaGamePlayManager::levelContext = {.levelscale = 0.2f, .zizoVazaPathController = path, .BoxWitdh = 3};
  }

  template <class Container>
  static ItemList Tap(Container& container, int maxCount = 8) {
    // Does the two steps of a tap directly, with no input or camera: the box lets go of up to
    // maxCount items, and its orchestrator then handles exactly those.
    const ItemList items = container.ReleaseAllItems(maxCount);
    container.ReleaseOrchestrator().OnTapped(items);
    return items;
  }

  /// False when ten seconds were not enough.
  bool RunUntil(const std::function<bool()>& condition, float frame = kFrame) {
    // The condition is checked before each frame, so one that already holds runs none. At the
    // default frame the limit is about 600 frames.
    for (float waited = 0; !condition() && waited < 10; waited += frame) engine.Step(frame);
    return condition();
  }

  // Initialised after the base constructor, so the shipped asset is registered later than the
  // plain config from there.
  ZizoVazaConfig& config = ConfigService::Register(*AssetStore::Get<ZizoVazaConfig>(ZizoVazaConfig::kAssetKey));
  ZizoVazaPathController& path = level.AddChild("path").Add<ZizoVazaPathController>();
  ZizoVazaPathController::BoxList boxes;
};

}  // namespace zv
