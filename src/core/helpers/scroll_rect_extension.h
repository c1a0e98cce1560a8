#pragma once

#include "engine/ui/scroll_view.h"
#include "engine/values/enum.h"

namespace zv {

ZV_ENUM(ScrollDirection, HORIZONTAL, VERTICAL);

/// Positions are normalised: vertically 1 is the top, horizontally 1 is the right. A view scrolls along one axis only,
/// so a direction across it has no position to set or to glide to.
class ScrollRectExtension {
 public:
  /// Holds the view still at `position`, until it is enabled again.
  static void ScrollSetUp(ScrollView& view, ScrollDirection direction, float position) {
    view.SetEnabled(false);
    if (IsAlong(view, direction)) view.SetNormalizedPosition(position);
  }

  /// Glides to position 1.
  static void ScrollToTop(ScrollView& view, ScrollDirection direction, float duration) {
    if (IsAlong(view, direction))
      view.ScrollTo(direction == ScrollDirection::VERTICAL ? 0 : view.ScrollSize(), duration);
  }

  /// How many rows `count` items fill.
  static int GetRow(int count, int columns) { return count / columns + (count % columns > 0 ? 1 : 0); }

 private:
  static bool IsAlong(const ScrollView& view, ScrollDirection direction) {
    return (view.GetAxis() == Axis::Vertical) == (direction == ScrollDirection::VERTICAL);
  }
};

}  // namespace zv
