#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/engine_frames.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/window/window.h"

namespace zv {
namespace {

/// A thousand sprites of one atlas that drift across the view.
class Swarm final : public Component {
  static constexpr int kColumns = 25;
  static constexpr int kRows = 40;

  void Build() override {
    const Sprite* sprites[] = {Art("Currency_Atlas/coin"), Art("Currency_Atlas/coin_pile_1")};
    for (int i = 0; i < kColumns * kRows; ++i) {
      GetNode().AddChild("sprite").Add<SpriteRenderer>(sprites[i % 2]).SetSize(Vec2(0.25f));
    }
  }

  void OnUpdate() override {
    _drift = Repeat(_drift + kBenchFrame, 1);
    const Rect view = Camera::Main().View();
    for (int i = 0; i < kColumns * kRows; ++i) {
      const Vec2 cell = Vec2(i % kColumns, i / kColumns) + _drift;
      GetNode().Child(i).SetLocalPosition(view.At(cell / Vec2(kColumns, kRows)));
    }
  }

  float _drift = 0;
};

/// A background, a panel, and rows in which two atlases and outlined text take turns.
void BuildMenu() {
  constexpr int kRows = 10;
  const TextStyle style{.size = 60, .outlineWidth = 7, .shadowOffset = {0, -4}};
  Node& canvas = Node::Create("menu");
  canvas.Add<Canvas>();
  canvas.AddChild("background").Stretch().Add<Image>(Art("Loading/background"), ImageMode::Cover);
  canvas.AddChild("panel").Sized(1000, 1900).Add<Image>(Art("Kit/panel"));
  for (int i = 0; i < kRows; ++i) {
    Node& row = canvas.AddChild("row").At(0, static_cast<float>(780 - 170 * i)).Sized(800, 150);
    row.Add<Image>(Art("Kit/button_green"));
    row.AddChild("icon").At(-300, 0).Sized(110, 110).Add<Image>(Art("Currency_Atlas/coin"));
    row.AddChild("label").Stretch(20).Add<Text>(fmt::format("Reward {}", i), style);
  }
}

/// All of our own work for a frame: moving, sorting and batching.
void MovingSprites(benchmark::State& state) {
  Engine engine;
  Node::Create("swarm").Add<Swarm>();
  MeasureEngineFrames(state, engine);
}
BENCHMARK(MovingSprites)->Name("moving_sprites_1000");

/// A whole frame through the graphics driver, with its pixels read back.
void MenuFrame(benchmark::State& state) {
  Engine engine;
  BuildMenu();
  Window window({.offscreen = true});
  window.Capture();
  for (auto _ : state) window.Capture();
  state.counters["draw_calls"] = window.Stats().drawCalls;
}
BENCHMARK(MenuFrame)->Name("menu_frame")->UseRealTime();

}  // namespace
}  // namespace zv
