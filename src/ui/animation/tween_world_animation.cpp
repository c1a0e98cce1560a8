/*
 * Turns the effects of the asset into animations through the shared world factory. The base class
 * runs `LoadComponents` before its first `Rebuild`, so the renderer has been looked for by the
 * time `BuildAnimations` needs it. `BuildAnimations` then calls `BuildEffect` for each effect and
 * keeps the results that are not null.
 */
#include "ui/animation/tween_world_animation.h"

#include "engine/base/process_state.h"
#include "engine/render/drawable.h"
#include "engine/scene/node.h"
#include "ui/animation/backend/sequence_animation_factory.h"
#include "ui/animation/renderer_color.h"

namespace zv {

// Returned by reference, so that assigning to it replaces the factory. `BuildEffect` reads it each
// time, so a new factory serves later builds and leaves finished ones as they are.
std::shared_ptr<IWorldAnimationFactory>& TweenWorldAnimation::AnimationFactory() {
  static const Owned<std::shared_ptr<IWorldAnimationFactory>> factory{
      std::shared_ptr<IWorldAnimationFactory>(std::make_shared<SequenceWorldAnimationFactory>())};
  return *factory;
}

void TweenWorldAnimation::LoadComponents() {
  // A renderer that is already set is kept; the search is only the fallback.
  if (!targetRenderer) targetRenderer = Ref(RendererColor::FindRenderer(GetNode()));
}

AnimationList TweenWorldAnimation::BuildAnimations() {
  AnimationList animations;
  for (const UIEffectData& effect : UIAnimationData->Effects) {
    if (AnimationPtr animation = BuildEffect(effect)) animations.push_back(std::move(animation));
  }
  return animations;
}

AnimationPtr TweenWorldAnimation::BuildEffect(const UIEffectData& effect) const {
  const IWorldAnimationFactory& factory = *AnimationFactory();
  Drawable* renderer = targetRenderer.Get();
  switch (effect.type) {
    case TRIGGEREFFECT::Move:
      return factory.CreateMove(GetNode(), effect, IgnoreTimeScale);
    case TRIGGEREFFECT::Rotate:
      return factory.CreateRotate(GetNode(), effect, IgnoreTimeScale);
    case TRIGGEREFFECT::Scale:
      return factory.CreateScale(GetNode(), effect, IgnoreTimeScale);
    case TRIGGEREFFECT::Shake:
      return factory.CreateShake(GetNode(), effect, IgnoreTimeScale);
    case TRIGGEREFFECT::Punch:
      return factory.CreatePunch(GetNode(), effect, IgnoreTimeScale);
    case TRIGGEREFFECT::Fade:
      return renderer ? factory.CreateFade(renderer, effect, IgnoreTimeScale) : nullptr;
    case TRIGGEREFFECT::Color:
      return renderer ? factory.CreateColor(renderer, effect, IgnoreTimeScale) : nullptr;
    default:
      return nullptr;
  }
}

// `targetRenderer` is not handed on, so the copy looks for a renderer at or below its own node.
void TweenWorldAnimation::CloneTo(Node& node) const { node.Add<TweenWorldAnimation>(UIAnimationData, IgnoreTimeScale); }

}  // namespace zv
