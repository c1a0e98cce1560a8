/*
 * Supplies the steps from which a back-end assembles an animation: finding the target, working out
 * the path or the frequency, making the motion, easing it, and wrapping it with delay and loops.
 * The functions keep no state between calls. Positions are read from the node when a function is
 * called, so the results hold for the node as it stands at that moment.
 */
#include "ui/animation/backend/effect_tweens.h"

#include "engine/scene/engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "ui/animation/ui_set_data.h"

namespace zv::effect_tweens {
namespace {

constexpr float kOffScreenMargin = 100;

Node* ObjectOf(const IUISetData* setData) { return setData ? setData->UIObj.Get() : nullptr; }

}  // namespace

float VibratoFrequency(const UIEffectData& effect, int vibrato) {
  // 10 swings over 0.5 seconds are 20 a second. A duration of zero gives 0 instead of a division
  // by zero.
  return effect.Duration > 0 ? static_cast<float>(vibrato) / effect.Duration : 0;
}

Node* TargetOf(Node* rect, const IUISetData* setData) { return rect ? rect : ObjectOf(setData); }

CanvasGroup* TargetOf(CanvasGroup* group, const IUISetData* setData) {
  // With neither a group nor an object this returns the null `group`.
  return group || !ObjectOf(setData) ? group : &setData->UIObj->GetOrAdd<CanvasGroup>();
}

Graphic* TargetOf(Graphic* graphic, const IUISetData* setData) {
  // Unlike the canvas group, a missing graphic is not added, so the result can be null even with
  // an object.
  return graphic || !ObjectOf(setData) ? graphic : setData->UIObj->Get<Graphic>();
}

MovePath PathOf(const Node& rect, const UIEffectData& effect) {
  // Home is wherever the rect stands now. A path worked out in mid-move takes that passing
  // position for home.
  const Vec2 home = rect.AnchoredPosition();
  // Half the canvas, half the rect and the margin, measured from the centre. A canvas of 1000 x
  // 2000 and a rect of 200 x 100 give (700, 1150).
  const Vec2 beyond = (Canvas::RootSize() + rect.Size()) / 2.0f + kOffScreenMargin;
  const Vec2 above{home.x, beyond.y}, below{home.x, -beyond.y}, left{-beyond.x, home.y}, right{beyond.x, home.y};
  switch (effect.MoveType) {
    case MOVEEFFECT::Custom:
      // The offset is where the move starts, and home is where it ends.
      return {home + Vec2(effect.Offset), home};
    case MOVEEFFECT::FromBelow:
      return {below, home};
    case MOVEEFFECT::FromAbove:
      return {above, home};
    case MOVEEFFECT::FromLeft:
      return {left, home};
    case MOVEEFFECT::FromRight:
      return {right, home};
    case MOVEEFFECT::ToAbove:
      return {home, above};
    case MOVEEFFECT::ToBelow:
      return {home, below};
    case MOVEEFFECT::ToLeft:
      return {home, left};
    case MOVEEFFECT::ToRight:
      return {home, right};
  }
  return {home, home};
}

Tween WithEase(const Tween& motion, const UIEffectData& effect) {
  // A tween is a handle, so this changes `motion` itself even though the result is dropped. A
  // custom ease then gets its curve on top.
  motion.Eased(effect.EaseType);
  return effect.EaseType == Ease::Custom ? motion.Eased(effect.Curve) : motion;
}

Tween Shake(Node& node, const UIEffectData& effect, Vec3 strength, float frequency, float randomness) {
  // The first flag set wins, in the order position, rotation, scale; the others are ignored.
  // Rotation uses only the x of the strength.
  if (effect.ShakePosition) return tween::ShakePosition(node, strength, effect.Duration, frequency, randomness);
  if (effect.ShakeRotation) return tween::ShakeRotation(node, strength.x, effect.Duration, frequency, randomness);
  if (effect.ShakeScale) return tween::ShakeScale(node, strength, effect.Duration, frequency, randomness);
  return {};
}

Tween Punch(Node& node, const UIEffectData& effect, float frequency, float elasticity) {
  // The direction has two axes, so a punch never moves or scales along z.
  const Vec3 strength(effect.PunchDirection, 0);
  if (effect.PunchPosition) return tween::PunchPosition(node, strength, effect.Duration, frequency, elasticity);
  if (effect.PunchRotation) return tween::PunchRotation(node, strength.x, effect.Duration, frequency, elasticity);
  if (effect.PunchScale) return tween::PunchScale(node, strength, effect.Duration, frequency, elasticity);
  return {};
}

Tween Cycles(const Tracked& target, const Tween& motion, const UIEffectData& effect, int cycles, bool ignoreTimeScale) {
  // The delay is inside the loop and comes again in each cycle: a delay of 1 and a motion of 0.5
  // seconds, three times, take 4.5 seconds. Without `Loop` the motion runs once, whatever `cycles`
  // says.
  return Sequence(target)
      .AppendInterval(effect.Delay)
      .Append(motion)
      .Loops(effect.Loop ? cycles : 1, effect.LoopType)
      .RealTime(ignoreTimeScale);
}

// There is no target to bind to, so the sequence is tied to the root of the engine.
Tween EmptySequence(bool ignoreTimeScale) { return Sequence(Engine::Get().Root()).RealTime(ignoreTimeScale); }

}  // namespace zv::effect_tweens
