#pragma once

#include "engine/ui/scroll_view.h"

namespace zv {

/// Positions are normalised, along the view's own axis: 1 is the top, or the right.
class ScrollRectExtension {
 public:
  /// Holds the view still at `position`, until it is enabled again.
  static void ScrollSetUp(ScrollView& view, float position) {
    view.SetEnabled(false);
    view.SetNormalizedPosition(position);
  }

  /// Glides to position 1.
  static void ScrollToTop(ScrollView& view, float duration) {
    view.ScrollTo(view.GetAxis() == Axis::Vertical ? 0 : view.ScrollSize(), duration);
  }

  /// How many rows `count` items fill.
  static int GetRow(int count, int columns) { return count / columns + (count % columns > 0 ? 1 : 0); }
};

}  // namespace zv
