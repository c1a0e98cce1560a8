#pragma once

#include "engine/render/camera.h"

namespace zv {

/// Conversions between the world and the screen. The UI lives in the world too, so a node's `Position` is all that it
/// takes to put a view over a piece of the board.
class CameraHelper {
 public:
  static Camera& GameCamera() { return Camera::Main(); }

  static Vec2 WorldToScreenPoint(Vec2 world) { return GameCamera().WorldToScreen(world); }
  static Vec2 ScreenToWorldPoint(Vec2 screen) { return GameCamera().ScreenToWorld(screen); }
  /// From 0 to 1 across the view.
  static Vec2 WorldToViewportPoint(Vec2 world) { return WorldToScreenPoint(world) / GameCamera().ScreenSize(); }
  /// The edges count as visible.
  static bool IsVisible(Vec2 world) { return GameCamera().View().Contains(world); }
  static Vec2 LeftBottomWorldPoint() { return GameCamera().View().min; }
  static Vec2 RightUpWorldPoint() { return GameCamera().View().max; }
  static void SetOrthographicSize(float size) { GameCamera().SetHalfHeight(size); }
};

}  // namespace zv
