#pragma once

#include "engine/navigation/view_transition.h"

namespace zv {

class CanvasGroup;
class ClipMask;

/// The view pops in from nothing: a dialog with an overshoot, a page that fills the screen without one, so that it
/// never grows past the screen's edges. While it grows, nothing of it draws outside its own window.
class PunchTransitionAnimationObject final : public ViewTransition {
 public:
  void Setup(Node& view, Node* partner) override;
  void SetTime(float seconds) override;
  /// The delay is not counted.
  float Duration() const override { return duration; }

  float delay = 0;
  float duration = 0.3f;
  float beforeAlpha = 1;
  Vec3 afterScale{1};
  float afterAlpha = 1;

 private:
  Ref<CanvasGroup> _canvasGroup;
  /// Added for the transition, and taken off at its end.
  Ref<ClipMask> _clip;
  bool _fillsScreen = false;
};

}  // namespace zv
