#pragma once

#include "engine/input/handlers.h"
#include "engine/ui/layout.h"

namespace zv {

/// A row from left to right, or a column from top to bottom, of children that keep their own sizes.
class StackLayout final : public Layout {
 public:
  explicit StackLayout(Axis axis, float spacing = 0) : axis(axis), spacing(spacing) {}

  Axis axis;
  float spacing;

 private:
  void Arrange(const std::vector<Node*>& items) override;
  void CloneTo(Node& node) const override;
};

}  // namespace zv
