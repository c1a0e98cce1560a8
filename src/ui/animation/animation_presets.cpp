/*
 * Builds ready-made animation assets, each a fresh one that holds a single effect. One-shot
 * presets go straight through `Once`, while the endless ones pass through `ToAndFro` first, which
 * sets their easing and looping.
 */
#include "ui/animation/animation_presets.h"

namespace zv {
namespace {

AnimationAsset Once(UIEffectData effect) {
  return std::make_shared<UIAnimationData>(UIAnimationData{{std::move(effect)}});
}

// Overwrites the easing and the loop fields, so a caller that sets them loses its values.
AnimationAsset ToAndFro(UIEffectData effect) {
  effect.EaseType = Ease::InOutSine;
  effect.Loop = true;
  effect.LoopType = LoopType::Yoyo;
  effect.LoopCount = Tween::kForever;
  return Once(std::move(effect));
}

}  // namespace

AnimationAsset AnimationPresets::PopIn(float delay) {
  return Once(
      {.type = TRIGGEREFFECT::Scale, .ScaleTo = Vec3(1), .Delay = delay, .Duration = 0.35f, .EaseType = Ease::OutBack});
}

AnimationAsset AnimationPresets::Slide(MOVEEFFECT path, float delay) {
  // Relies on the order of the enum: the paths that leave the canvas must be declared from
  // `ToAbove` on. They gather speed, the others slow down as they arrive.
  const Ease ease = path >= MOVEEFFECT::ToAbove ? Ease::InCubic : Ease::OutCubic;
  return Once({.type = TRIGGEREFFECT::Move, .MoveType = path, .Delay = delay, .Duration = 0.35f, .EaseType = ease});
}

AnimationAsset AnimationPresets::Punch(float strength) {
  return Once({.type = TRIGGEREFFECT::Punch,
               .PunchScale = true,
               .PunchDirection = Vec2(strength),
               // Swings a second, as the shipped value back-end reads it: three over the punch.
               .PunchVibrato = 10,
               .PunchElasticity = 0.5f,
               .Duration = 0.3f});
}

// One cycle is one way only, so a full breath takes 1.2 seconds.
AnimationAsset AnimationPresets::Pulse(float scale) {
  return ToAndFro({.type = TRIGGEREFFECT::Scale, .ScaleFrom = Vec3(1), .ScaleTo = Vec3(scale), .Duration = 0.6f});
}

AnimationAsset AnimationPresets::Float(float height) {
  return ToAndFro({.type = TRIGGEREFFECT::Move, .Offset = {0, height, 0}, .Duration = 1.2f});
}

}  // namespace zv
