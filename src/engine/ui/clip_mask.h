#pragma once

#include "engine/render/draw_element.h"

namespace zv {

/// Hides whatever its node's subtree draws outside the node's rectangle (the upright one around it, when the node is
/// turned). Nested masks intersect.
class ClipMask final : public DrawElement {
 public:
  void Modify(DrawState& state) const override;

 private:
  void CloneTo(Node& node) const override;
};

}  // namespace zv
