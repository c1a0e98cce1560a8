#pragma once

#include "ui/service/ui_options.h"

namespace zv {

/// The tutorial's overlay: a hand, a hint and a hole in the dark. `UIService` opens it once, and hides it by
/// deactivating its node.
class ActivityTutorialHand final : public Activity {
 public:
  // TODO(campaign): the overlay itself.
  void ShowPointerHand(PointerHandOptions) {}
  void ShowDragHand(DragHandOptions) {}
};

}  // namespace zv
