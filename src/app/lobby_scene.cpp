#include "app/lobby_scene.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace zv {

void BuildLobbyScene(Node& scene) {
  Node& canvas = scene.AddChild("loading");
  canvas.Add<Canvas>();
  canvas.AddChild("background").Stretch().Add<Image>(Art("Loading/background"), ImageMode::Cover);
  canvas.AddChild("logo").At(0, 520).Add<Image>(Art("Loading/logo")).SetNativeSize();
}

}  // namespace zv
