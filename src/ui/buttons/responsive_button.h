#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace zv {

/// The feel of the control beside it: a click and a squeeze when pressed, a pulse and a bounce when released. Every
/// control of the kit has one.
class ResponsiveButton : public Component, public IPointerHandler {
 public:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;

  float pressedScale = 0.95f;
  float scaleDownDuration = 0.1f;
  Vec3 punchScale{0.1f, 0.1f, 0};
  float punchDuration = 0.3f;
  float punchVibrato = 5;

 private:
  void OnDisable() override;
  void CloneTo(Node& node) const override;

  Vec3 _restingScale{1};
  bool _pointerDown = false;
  Tween _tween;
};

}  // namespace zv
