#pragma once

#include "engine/navigation/view_transition.h"

namespace zv {

class CanvasGroup;

/// The view pops in from nothing, with an overshoot.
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
};

}  // namespace zv
