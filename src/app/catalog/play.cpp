#include "app/catalog/catalog.h"
#include "core/scene/navigation_helper.h"
#include "engine/assets/scene_asset.h"
#include "engine/ui/canvas.h"
#include "ui/kit/basics.h"

namespace zv {

void RegisterPlay() {
  // TODO(play): the gameplay scene.
  AddScene(NavigationHelper::kGamePlayScene, [](Node& scene) {
    Node& backdrop = scene.AddChild("backdrop");
    backdrop.Add<Canvas>();
    kit::CoverBackground(backdrop, "background", Art("Loading/background"));
  });
}

}  // namespace zv
