/*
 * Maps the effects of an asset, in their order, to animations made by the given factory. The
 * overload for a node looks up its `CanvasGroup` and `Graphic` once and passes them to the other,
 * which does the work. Effects that yield null are left out, so a position in the result may
 * differ from the one in the asset.
 */
#include "ui/animation/ui_animation_builder.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace zv {

AnimationList UIAnimationBuilder::Build(const IUIAnimationFactory& factory, const UIAnimationData* asset, Node& node,
                                        bool ignoreTimeScale) {
  return Build(factory, asset, &node, node.Get<CanvasGroup>(), node.Get<Graphic>(), ignoreTimeScale);
}

AnimationList UIAnimationBuilder::Build(const IUIAnimationFactory& factory, const UIAnimationData* asset, Node* rect,
                                        CanvasGroup* group, Graphic* graphic, bool ignoreTimeScale) {
  // No set data is passed, so the targets given here are the only ones that the factory is
  // offered.
  const auto create = [&](const UIEffectData& effect) -> AnimationPtr {
    switch (effect.type) {
      case TRIGGEREFFECT::Move:
        return factory.CreateMove(rect, effect, nullptr, ignoreTimeScale);
      case TRIGGEREFFECT::Rotate:
        return factory.CreateRotate(rect, effect, nullptr, ignoreTimeScale);
      case TRIGGEREFFECT::Scale:
        return factory.CreateScale(rect, effect, nullptr, ignoreTimeScale);
      case TRIGGEREFFECT::Shake:
        return factory.CreateShake(rect, effect, nullptr, ignoreTimeScale);
      case TRIGGEREFFECT::Punch:
        return factory.CreatePunch(rect, effect, nullptr, ignoreTimeScale);
      case TRIGGEREFFECT::Fade:
        return group ? factory.CreateFade(group, effect, nullptr, ignoreTimeScale) : nullptr;
      case TRIGGEREFFECT::Color:
        // The check comes before the call because `ValueTweenAnimationFactory` can answer a
        // missing target with an empty animation, which would then join the list.
        return graphic ? factory.CreateColor(graphic, effect, nullptr, ignoreTimeScale) : nullptr;
      default:
        return nullptr;
    }
  };
  AnimationList animations;
  // A null asset gives an empty list.
  if (!asset) return animations;
  for (const UIEffectData& effect : asset->Effects) {
    if (AnimationPtr animation = create(effect)) animations.push_back(std::move(animation));
  }
  return animations;
}

}  // namespace zv
