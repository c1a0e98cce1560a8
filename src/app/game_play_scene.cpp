#include "app/game_play_scene.h"

#include "campaign/boosters/booster_handler.h"
#include "campaign/screen/game_play_screen.h"
#include "core/scene/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "play/effects/win_effect.h"
#include "play/input/input_manager.h"
#include "play/manager/game_play_manager.h"
#include "ui/kit/basics.h"
#include "ui/service/ui_controller.h"

namespace zv {
namespace {

/// The board's share of the screen: under the top bar, and over the boosters and the banner, as close to both as they
/// allow, since a tall board on a wide screen and a wide one on a narrow screen are fitted by this height or width.
constexpr Rect kBoardArea{{0.015f, 0.185f}, {0.985f, 0.9f}};
/// Small levels stay in proportion to the others.
constexpr float kMaxBoardScale = 0.24f;

/// Under whatever the board lifts onto the UI layer.
constexpr int kBlackCoverOrder = -1000;
constexpr float kBlackCoverAlpha = 0.75f;
constexpr int kScreenOrder = 100;
constexpr int kBoosterFlightOrder = kScreenOrder + 10;
constexpr int kWinEffectOrder = UIController::kActivitiesOrder - 1;
/// The themes' road textures are drawn to repeat once every 3 units of road.
constexpr float kRoadTileLength = 3;

Node& AddCanvas(Node& scene, std::string name, std::string_view layer, int order) {
  Node& node = scene.AddChild(std::move(name));
  node.Add<Canvas>(layer, order);
  return node;
}

GamePlaySettings BuildStage(Node& scene) {
  Node& backdrop = AddCanvas(scene, "backdrop", SortingLayers::kBgGameplay, 0);
  auto& background = backdrop.AddChild("background").Stretch().Add<Image>(nullptr, ImageMode::Cover);
  Node& field = backdrop.AddChild("level_field").Stretch().SetAnchors(kBoardArea.min, kBoardArea.max);

  Node& cover = AddCanvas(scene, "dimmer", SortingLayers::kUi, kBlackCoverOrder).AddChild("black_cover").Stretch();
  cover.SetActive(false).Add<Image>(kit::kNight.WithAlpha(kBlackCoverAlpha));

  Node& celebration = AddCanvas(scene, "celebration", SortingLayers::kUi, kWinEffectOrder);
  return {.path = {.pathTileWorldSize = kRoadTileLength,
                   .pathMaterial = Art("Board/road"),
                   .outlineMaterial = Art("Board/warning_line")},
          .levelDisplayField = field,
          .maxScale = kMaxBoardScale,
          .background = background,
          .wineffect = celebration.AddChild("win_effect").Stretch().Add<WinEffect>(),
          .blackCover = cover};
}

}  // namespace

void BuildGamePlayScene(Node& scene) {
  auto& manager = scene.AddChild("GamePlayManager").Add<ZizoVazaGamePlayManager>(BuildStage(scene));
  AddCanvas(scene, "overlay", SortingLayers::kUi, kScreenOrder)
      .AddChild("game_play_screen")
      .Stretch()
      .Add<GamePlayScreen>();
  AddCanvas(scene, "BoosterHandler", SortingLayers::kUi, kBoosterFlightOrder).Add<BoosterHandler>(manager);
  scene.AddChild("InputManager").Add<InputManager>();
}

}  // namespace zv
