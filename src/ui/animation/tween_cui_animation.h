#pragma once

#include "ui/animation/tween_animation_base.h"

namespace zv {

/// Animates a UI node. A Fade needs a `CanvasGroup` on that node and a Color a `Graphic`; without one it is skipped.
///
///     _pop = icon.Add<TweenCUIAnimation>(AnimationPresets::PopIn());
///     co_await AnimationService::PlayAsync(_pop.Get());
class TweenCUIAnimation final : public TweenAnimationBase {
 public:
  using TweenAnimationBase::TweenAnimationBase;

 private:
  AnimationList BuildAnimations() override;
  void CloneTo(Node& node) const override;
};

}  // namespace zv
