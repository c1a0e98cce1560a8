#pragma once

#include <memory>

#include "engine/render/draw_element.h"

namespace zv {

/// Greys, or puts a material on, everything that its node and those below it draw.
class SubtreeEffect final : public DrawElement {
 public:
  /// From 0 (full colour) to 1.
  float grey = 0;
  /// For the sprites and plain shapes that have no material of their own.
  std::shared_ptr<const Material> material;

  void Modify(DrawState& state) const override;

 private:
  void CloneTo(Node& node) const override;
};

}  // namespace zv
