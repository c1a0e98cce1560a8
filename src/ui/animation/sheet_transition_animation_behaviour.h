#pragma once

#include "engine/navigation/view_transition.h"
#include "engine/tween/ease.h"

namespace zv {

/// Slides a `TabSheet` in from, or out to, the side on which its tab lies, seen from its partner's.
class SheetTransitionAnimationBehaviour final : public ViewTransition {
 public:
  explicit SheetTransitionAnimationBehaviour(bool isEnterAnimation = false) : isEnterAnimation(isEnterAnimation) {}

  void Setup(Node& view, Node* partner) override;
  void SetTime(float seconds) override;
  float Duration() const override { return duration; }

  float duration = 0.2f;
  bool isEnterAnimation;
  Ease easeType = Ease::OutQuart;

 private:
  Ref<Node> _view;
  Vec2 _beforePosition{0};
  Vec2 _afterPosition{0};
};

}  // namespace zv
