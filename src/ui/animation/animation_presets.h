#pragma once

#include "ui/animation/ui_animation_data.h"

namespace zv {

/// The animations that views share, so that everything moves alike. Lengths are in canvas units by default.
class AnimationPresets {
 public:
  /// Grows from nothing to full size, with an overshoot.
  static AnimationAsset PopIn(float delay = 0);
  /// In from beyond an edge of the canvas, or out over one.
  static AnimationAsset Slide(MOVEEFFECT path, float delay = 0);
  /// One quick swell, by a fraction of the size.
  static AnimationAsset Punch(float strength = 0.2f);
  /// Breathes between full size and `scale`, without end.
  static AnimationAsset Pulse(float scale = 1.08f);
  /// Bobs up by `height` and back, without end.
  static AnimationAsset Float(float height = 18);
};

}  // namespace zv
