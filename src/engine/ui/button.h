#pragma once

#include "engine/ui/control.h"

namespace zv {

/// A control that is clicked. A clone has no listeners.
class Button : public Control {
 public:
  /// Clicks it from code; does nothing unless it is usable.
  void Click();

  Signal<> OnClick;

 protected:
  void OnActivated(const PointerEvent&) override { OnClick.Emit(); }
  void CloneTo(Node& node) const override;
};

}  // namespace zv
