/*
 * Registers what a level needs at play: containers, paths and items, each under its key, and the
 * game scene. Most go in by component type, while the two items and the scene have functions that
 * build them.
 */
#include "app/catalog/catalog.h"
#include "app/game_play_scene.h"
#include "board/builder/level_builder.h"
#include "board/builder/pool_key.h"
#include "board/path_visuals/dot_path.h"
#include "engine/assets/scene_asset.h"
#include "engine/assets/template.h"
#include "engine/render/sprite_renderer.h"
#include "play/containers/complete_box_fx.h"
#include "play/containers/expandable_box_controller.h"
#include "play/containers/extra_box_controller.h"
#include "play/containers/garage_controller.h"
#include "play/items/item_templates.h"
#include "play/items/long_item_shadow.h"
#include "ui/scene/navigation_helper.h"

namespace zv {
namespace {

void RegisterContainers() {
  AddTemplate<ZizoVazaBoxController>(ZizoVazaPoolKey::Box);
  AddTemplate<ExtraBoxController>(ZizoVazaPoolKey::ExtraHolderContainer);
  AddTemplate<ExpandableBoxController>(ZizoVazaPoolKey::ExpandableHolderContainer);
  AddTemplate<ZizoVazaGarageController>(ZizoVazaPoolKey::GarageContainer);
  AddTemplate<ZizoVazaCompleteBoxFx>(ZizoVazaPoolKey::CompleteBoxFx);
}

void RegisterPath() {
  AddTemplate<DotPath>(ZizoVazaPoolKey::DotPath);
  // The tunnel has no component of its own: a sprite renderer is enough. It gets no picture here,
  // only a sorting order.
  AddTemplate<SpriteRenderer>(ZizoVazaLevelBuilder::TunnelAddressableKey, nullptr,
                              ZizoVazaLevelBuilder::kTunnelSortingOrder);
}

void RegisterItems() {
  AddTemplate(ZizoVazaPoolKey::Item, BuildItem);
  AddTemplate(ZizoVazaPoolKey::LongItem, BuildLongItem);
  AddTemplate<ItemShadow>(ZizoVazaPoolKey::Shadow);
  AddTemplate<LongItemShadow>(ZizoVazaPoolKey::LongShadow);
}

}  // namespace

void RegisterPlay() {
  RegisterContainers();
  RegisterPath();
  RegisterItems();
  // The scene goes in under the navigation helper's key, so loading by that key builds it.
  AddScene(NavigationHelper::kGamePlayScene, BuildGamePlayScene);
}

}  // namespace zv
