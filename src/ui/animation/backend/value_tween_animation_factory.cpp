/*
 * Resolves the target of an effect and stores a recipe for its tween, which
 * `ValueTweenUIAnimation` runs afresh at each play. Move, rotate, scale, fade and colour go
 * through `Between`, which tweens one value and swaps its two ends for a reverse play. Shake and
 * punch go straight to `Wrap` and ignore the direction, so their reverse play is built like the
 * forward one. `Wrap` adds what both kinds share: the cycles, the check that the target still
 * exists and the reported duration.
 */
#include "ui/animation/backend/value_tween_animation_factory.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "ui/animation/backend/effect_tweens.h"
#include "ui/animation/backend/value_tween_ui_animation.h"

namespace zv {
namespace {

using namespace effect_tweens;
using Replay = ValueTweenUIAnimation::Replay;

constexpr float kShakeRandomness = 90;
constexpr float kPunchElasticity = 1;

/// `makeMotion(target, reverse)` runs for each play.
template <class Target, class MakeMotion>
AnimationPtr Wrap(Target& target, const UIEffectData& effect, bool ignoreTimeScale, Replay replay,
                  MakeMotion makeMotion) {
  // Zero or less means endless: a `LoopCount` of 0 gives `kForever`, while 3 gives three cycles.
  const int cycles = effect.LoopCount > 0 ? effect.LoopCount : Tween::kForever;
  // The target is held by `Ref` and tested at each play, so playing after it is gone gives an
  // empty `Tween`. The lambda is mutable because the motion from `Between` changes its own
  // captured start value.
  auto build = [=, target = Ref<Target>(target), makeMotion = std::move(makeMotion)](bool reverse) mutable {
    return target ? Cycles(*target, makeMotion(*target, reverse), effect, cycles, ignoreTimeScale) : Tween();
  };
  // Loops are left out: a delay of 0.2 and a duration of 0.5 report 0.7, whatever the loop count.
  return std::make_shared<ValueTweenUIAnimation>(std::move(build), effect.Delay + effect.Duration, replay);
}

/// How one value is tweened, and read for `FromCurrent` if its kind of effect has that.
template <class Target, class T>
struct Channel {
  Tween (*tweenTo)(Target&, T, float);
  T (Target::*current)() const = nullptr;
};

template <class Target, class T>
AnimationPtr Between(Target& target, Channel<Target, T> channel, T from, T to, const UIEffectData& effect,
                     bool ignoreTimeScale) {
  // Moves and rotations pass no reader, so their start is never read again here, whatever
  // `FromCurrent` says.
  const bool fromCurrent = effect.FromCurrent && channel.current;
  // Read at creation too, so that a reverse play before the first forward one has a value to
  // return to.
  if (fromCurrent) from = (target.*channel.current)();
  return Wrap(target, effect, ignoreTimeScale, Replay::Abandons, [=](Target& live, bool reverse) mutable {
    // Only a forward play reads the start again. A reverse play keeps the last one: if the forward
    // play went from 0.8 to 1, the reverse goes from 1 back to 0.8.
    if (fromCurrent && !reverse) from = (live.*channel.current)();
    return WithEase(channel.tweenTo(live, reverse ? from : to, effect.Duration).From(reverse ? to : from), effect);
  });
}

}  // namespace

AnimationPtr ValueTweenAnimationFactory::CreateMove(Node* rect, const UIEffectData& effect, const IUISetData* setData,
                                                    bool ignoreTimeScale) const {
  Node* node = TargetOf(rect, setData);
  if (!node) return nullptr;
  // The path is worked out once, so each replay covers the same stretch even if the node has moved
  // since.
  const auto [from, to] = PathOf(*node, effect);
  return Between(*node, {tween::AnchoredMove}, from, to, effect, ignoreTimeScale);
}

AnimationPtr ValueTweenAnimationFactory::CreateRotate(Node* rect, const UIEffectData& effect, const IUISetData* setData,
                                                      bool ignoreTimeScale) const {
  Node* node = TargetOf(rect, setData);
  if (!node) return nullptr;
  const float from = node->LocalRotation();
  // The end is the start plus the signed shortest turn, not the target angle itself: from 350 to
  // 10 degrees the node turns 20 onwards and ends at 370, instead of 340 back.
  return Between(*node, {tween::Rotate}, from, from + DeltaAngle(from, effect.RotateTo.z), effect, ignoreTimeScale);
}

AnimationPtr ValueTweenAnimationFactory::CreateScale(Node* rect, const UIEffectData& effect, const IUISetData* setData,
                                                     bool ignoreTimeScale) const {
  Node* node = TargetOf(rect, setData);
  if (!node) return nullptr;
  return Between(*node, {tween::Scale, &Node::LocalScale}, effect.ScaleFrom, effect.ScaleTo, effect, ignoreTimeScale);
}

AnimationPtr ValueTweenAnimationFactory::CreateShake(Node* rect, const UIEffectData& effect, const IUISetData* setData,
                                                     bool ignoreTimeScale) const {
  Node* node = TargetOf(rect, setData);
  if (!node) return nullptr;
  return Wrap(*node, effect, ignoreTimeScale, Replay::Rewinds, [effect](Node& live, bool) {
    // Here the vibrato is the frequency itself, in swings a second.
    const auto frequency = static_cast<float>(effect.ShakeVibrato);
    // The strength has no z part, which keeps the shake in the x-y plane.
    return Shake(live, effect, {effect.ShakeStrength, effect.ShakeStrength, 0}, frequency, kShakeRandomness);
  });
}

AnimationPtr ValueTweenAnimationFactory::CreatePunch(Node* rect, const UIEffectData& effect, const IUISetData* setData,
                                                     bool ignoreTimeScale) const {
  Node* node = TargetOf(rect, setData);
  if (!node) return nullptr;
  return Wrap(*node, effect, ignoreTimeScale, Replay::Rewinds, [effect](Node& live, bool) {
    return Punch(live, effect, static_cast<float>(effect.PunchVibrato), kPunchElasticity);
  });
}

AnimationPtr ValueTweenAnimationFactory::CreateFade(CanvasGroup* group, const UIEffectData& effect,
                                                    const IUISetData* setData, bool ignoreTimeScale) const {
  CanvasGroup* target = TargetOf(group, setData);
  if (!target) return nullptr;
  return Between(*target, {tween::Fade, &CanvasGroup::Alpha}, effect.FadeFrom, effect.FadeTo, effect, ignoreTimeScale);
}

AnimationPtr ValueTweenAnimationFactory::CreateColor(Graphic* graphic, const UIEffectData& effect,
                                                     const IUISetData* setData, bool ignoreTimeScale) const {
  Drawable* target = TargetOf(graphic, setData);
  // An empty sequence stands in for a missing target, so this method never returns null, unlike
  // the others here.
  if (!target) return std::make_shared<ValueTweenUIAnimation>([](bool) { return EmptySequence(false); }, 0);
  return Between(*target, {tween::Tint, &Drawable::GetColor}, effect.ColorFrom, effect.ColorTo, effect,
                 ignoreTimeScale);
}

}  // namespace zv
