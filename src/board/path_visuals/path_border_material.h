#pragma once

#include "engine/base/ref.h"
#include "engine/render/material.h"

namespace zv {

class Image;

/// Shows the screen's background through a line, darkened by the line's own colours, so that the road's shadow takes
/// on the ground that it falls on. It follows the image as that moves or changes.
class PathBorderMaterial final : public Material {
 public:
  /// `background` covers its rectangle.
  explicit PathBorderMaterial(const Image& background);

  std::string_view Code() const override;
  void Apply(Uniforms& uniforms) const override;

 private:
  Ref<const Image> _background;
};

}  // namespace zv
