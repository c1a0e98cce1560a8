#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/material.h"

namespace zv {

/// For a full-screen image that hides a change of scene: a scrolling pattern over the image's colour, which opens as a
/// scalloped iris from the middle of the screen.
class CoverMaterial final : public Material {
 public:
  static constexpr float kCovered = -0.1f;
  static constexpr float kOpen = 1.5f;

  float revealProgress = kCovered;
  /// The pattern's tile; null for none.
  const Sprite* decor = nullptr;
  /// The width of a tile, as a fraction of the screen's height.
  float decorSize = 0.2f;
  /// In tiles a second. The material only keeps it for whoever moves the offset.
  Vec2 decorScrollSpeed{-0.15f, 0.15f};
  Vec2 decorScrollOffset{0};
  Color rimColor = kWhite;

  std::string_view Code() const override;
  void Apply(Uniforms& uniforms) const override;
};

}  // namespace zv
