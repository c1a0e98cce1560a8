/*
 * Builds the animations of a UI node with the factory from `UISetting`. A clone gets only the
 * asset and the time-scale flag and builds its own tweens.
 */
#include "ui/animation/tween_cui_animation.h"

#include "engine/scene/node.h"
#include "ui/animation/ui_animation_builder.h"
#include "ui/animation/ui_setting.h"

namespace zv {

AnimationList TweenCUIAnimation::BuildAnimations() {
  return UIAnimationBuilder::Build(UISetting::AnimationFactory(), UIAnimationData.get(), GetNode(), IgnoreTimeScale);
}

void TweenCUIAnimation::CloneTo(Node& node) const { node.Add<TweenCUIAnimation>(UIAnimationData, IgnoreTimeScale); }

}  // namespace zv
