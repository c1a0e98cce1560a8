#pragma once

#include "engine/render/sprite_renderer.h"

namespace zv {

/// Colour helpers for sprites.
class ColorExtension {
 public:
  /// Keeps the renderer's colour and sets its alpha.
  static void SetColorAlpha(SpriteRenderer& renderer, float alpha) { renderer.SetAlpha(alpha); }
};

}  // namespace zv
