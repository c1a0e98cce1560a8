#pragma once

#include "engine/base/ref.h"
#include "engine/render/material.h"

namespace zv {

class Image;

/// Shows the screen's background through a line, darkened by the line's own colours, so that the road's shadow takes
/// on the ground that it falls on. It follows the image as that moves or changes.
///
/// Without the background, the line's sprite gives only its shape: the line is painted in its own colour wherever the
/// sprite covers it, so that a faint shadow sprite can still draw a bold, tinted band.
class PathBorderMaterial final : public Material {
 public:
  /// `background` covers its rectangle.
  explicit PathBorderMaterial(const Image& background);
  /// The sprite's shape in the line's colour.
  PathBorderMaterial() = default;

  std::string_view Code() const override;
  void Apply(Uniforms& uniforms) const override;

  bool UseBackground() const { return _useBackground; }

 private:
  Ref<const Image> _background;
  bool _useBackground = false;
};

}  // namespace zv
