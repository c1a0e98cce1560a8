#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/node.h"

namespace zv {

/// Tells of presses on the graphics at and below its node that nothing nearer has taken.
class PointerListener final : public Component, public IPointerHandler {
 public:
  Signal<> OnDown;
  Signal<> OnUp;
  Signal<> OnClick;

 private:
  void OnPointerDown(const PointerEvent&) override { OnDown.Emit(); }
  void OnPointerUp(const PointerEvent&) override { OnUp.Emit(); }
  void OnPointerClick(const PointerEvent&) override { OnClick.Emit(); }
};

}  // namespace zv
