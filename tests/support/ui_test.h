#pragma once

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace zv {

/// A bare engine with one canvas and a finger. Points are canvas units from the canvas's centre.
class UiTest : public EngineTest {
 protected:
  using PointerType = WindowPointerEvent::Type;

  UiTest() {
    canvas.Add<Canvas>();
    Step();
  }

  Vec2 OnScreen(Vec2 point) const { return Camera::Main().WorldToScreen(canvas.ToWorld({point, 0})); }
  /// Queues an event without running a frame.
  void Feed(PointerType type, Vec2 point) { input.Feed(WindowPointerEvent{type, OnScreen(point)}); }
  void Pointer(PointerType type, Vec2 point) {
    Feed(type, point);
    Step();
  }
  void Tap(Vec2 point) { Drag(point, point, 0); }
  /// Presses and moves, and leaves the finger down.
  void Pull(Vec2 from, Vec2 to, int frames = 10) {
    Pointer(PointerType::Down, from);
    for (int frame = 1; frame <= frames; ++frame) {
      Pointer(PointerType::Move, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
  }
  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Pull(from, to, frames);
    Pointer(PointerType::Up, to);
  }

  Input& input = Input::Get();
  Node& canvas = Node::Create("canvas");
};

}  // namespace zv
