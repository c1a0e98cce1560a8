#pragma once

#include "ui/animation/tween_animation_base.h"

namespace zv {

class Drawable;
class IWorldAnimationFactory;

/// Animates a node in the world.
class TweenWorldAnimation final : public TweenAnimationBase {
 public:
  using TweenAnimationBase::TweenAnimationBase;

  /// Shared by all of them, and replaceable.
  static std::shared_ptr<IWorldAnimationFactory>& AnimationFactory();

  /// For Fade and Color, which are skipped without one; by default the first one at or below the node.
  Ref<Drawable> targetRenderer;

 private:
  void LoadComponents() override;
  AnimationList BuildAnimations() override;
  AnimationPtr BuildEffect(const UIEffectData& effect) const;
  void CloneTo(Node& node) const override;
};

}  // namespace zv
