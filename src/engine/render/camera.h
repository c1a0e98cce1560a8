#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace zv {

/// The one orthographic view of the world and the UI. Screen points are pixels, y up from the bottom left. It needs no
/// window: without one, the screen has whatever size it is given.
class Camera {
 public:
  static constexpr float kDefaultHalfHeight = 5;
  static constexpr Vec2 kDefaultScreenSize{540, 1170};

  static Camera& Main();

  Vec2 Position() const { return _position; }
  void SetPosition(Vec2 position);
  /// Half the height of the view, in world units.
  float HalfHeight() const { return _halfHeight; }
  void SetHalfHeight(float halfHeight);
  Vec2 ScreenSize() const { return _screenSize; }
  void SetScreenSize(Vec2 pixels);
  /// The part of the screen that no notch or system bar covers, in pixels.
  Rect SafeArea() const { return {_safeInsets.min, _screenSize - _safeInsets.max}; }
  void SetSafeInsets(float left, float top, float right, float bottom);

  /// Width over height.
  float Aspect() const { return _screenSize.x / _screenSize.y; }
  float PixelsPerUnit() const { return _screenSize.y / (2 * _halfHeight); }
  /// The part of the world that the screen shows.
  Rect View() const { return Rect::FromCenter(_position, _screenSize / PixelsPerUnit()); }
  Vec2 WorldToScreen(Vec2 world) const { return (world - _position) * PixelsPerUnit() + _screenSize / 2.0f; }
  Vec2 ScreenToWorld(Vec2 screen) const { return (screen - _screenSize / 2.0f) / PixelsPerUnit() + _position; }

  Color clearColor = kBlack;
  /// The view, the screen size or the safe area has changed.
  Signal<> OnChange;

 private:
  Vec2 _position{0};
  float _halfHeight = kDefaultHalfHeight;
  Vec2 _screenSize = kDefaultScreenSize;
  Rect _safeInsets;
};

}  // namespace zv
