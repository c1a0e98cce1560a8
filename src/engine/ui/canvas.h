#pragma once

#include "engine/render/draw_element.h"

namespace zv {

/// Draws its node's subtree in tree order, at one sorting layer and order.
///
/// A root canvas, one with no other above it, also keeps its node over the camera's view, scaled so that the reference
/// size just fits inside. A nested one only lifts its subtree out of the outer one's order, while it is enabled; it
/// starts on the outer one's layer.
class Canvas final : public SortedElement {
 public:
  static constexpr Vec2 kReferenceSize{1080, 2340};

  explicit Canvas(int order = 0) { SetSortingOrder(order); }
  explicit Canvas(std::string_view layer, int order = 0) : _inheritsLayer(false) { SetSorting(layer, order); }

  /// The outermost canvas at or above `node`, or null.
  static Canvas* RootOf(const Node& node);
  /// The size of a root canvas's rectangle.
  static Vec2 RootSize();
  /// How many world units, and how many screen pixels, one unit of a root canvas is long.
  static float WorldPerUnit();
  static float PixelsPerUnit();

  bool IsRoot() const { return RootOf(GetNode()) == this; }
  Role DrawRole() const override { return Role::Canvas; }

 private:
  void Build() override;
  void OnLayout() override { FitToView(); }
  void CloneTo(Node& node) const override;
  void FitToView();

  bool _inheritsLayer = true;
};

}  // namespace zv
