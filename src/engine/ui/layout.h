#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace zv {

struct Padding {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// Base of the components that place their node's active children, every frame and inner layouts first.
class Layout : public Component {
 public:
  /// Places the children now, for code that needs the result before the end of the frame.
  void Apply();

  Padding padding;
  /// Where the children gather in the node's rectangle when there is room to spare; see `anchor`.
  Vec2 alignment = anchor::kCenter;
  /// Sizes the node to its children and padding: a stack along its axis, a grid in height.
  bool fitToContent = false;

 protected:
  virtual void Arrange(const std::vector<Node*>& items) = 0;
  /// The node's rectangle less the padding.
  Rect InnerRect() const;
  /// Sets the node's length on one axis (0 for x) so that `InnerRect` is that long.
  void FitInner(int axis, float length);
  /// Moves `item` so that its rectangle starts at `corner`, its bottom left.
  static void Place(Node& item, Vec2 corner);
  void CopySettingsTo(Layout& copy) const;

 private:
  void OnLayout() final;
};

/// Keeps its node out of the parent's layout: a background, a badge.
class IgnoreLayout final : public Component {
  void CloneTo(Node& node) const override { node.Add<IgnoreLayout>(); }
};

}  // namespace zv
