#pragma once

#include "engine/render/material.h"

namespace zv {

enum class RevealMode { Center = 0, Diagonal = 1 };

/// Draws a picture in grey, with colour spreading over it behind a ragged front.
class RevealMaterial final : public Material {
 public:
  /// The side of the noise mask that roughens the front.
  static constexpr int kMaskPixelSize = 128;

  /// From 0 (all grey) to 1 (all colour).
  float progress = 0;
  RevealMode mode = RevealMode::Center;
  /// Where the picture is in the world.
  Rect revealRect{Vec2(-1), Vec2(1)};
  /// The picture's width over its height.
  float aspect = 1;
  /// A hard front in place of one that is `softness` wide.
  bool solidEdge = true;
  float softness = 0.1f;
  /// How much the mask bends the order, from 0 to 1, and the mask's scale over the picture.
  float maskWeight = 0.25f;
  float maskSize = 1;

  /// The reveal order that the middle of the front has reached.
  float Front() const;
  /// When a point of the picture gets its colour, from 0 to 1: just what the shader works out for it.
  float OrderAt(Vec2 uv) const;

  std::string_view Code() const override;
  void Apply(Uniforms& uniforms) const override;

 private:
  float EffectiveMaskWeight() const;
};

}  // namespace zv
