#pragma once

#include "ui/animation/backend/animation_factory.h"

/// What the back-ends have in common.
namespace zv::effect_tweens {

/// The given target, or else that of the set data's object, to which a missing canvas group is added.
Node* TargetOf(Node* rect, const IUISetData* setData);
CanvasGroup* TargetOf(CanvasGroup* group, const IUISetData* setData);
Graphic* TargetOf(Graphic* graphic, const IUISetData* setData);

struct MovePath {
  Vec2 from;
  Vec2 to;
};
/// Between the anchored position that `rect` has now and an offset from it, or a point just beyond the canvas.
MovePath PathOf(const Node& rect, const UIEffectData& effect);

Tween WithEase(const Tween& motion, const UIEffectData& effect);
/// Swings a second of `vibrato` swings spread over the effect's duration.
float VibratoFrequency(const UIEffectData& effect, int vibrato);
/// An empty handle when the effect names nothing to move. `frequency` is in swings a second.
Tween Shake(Node& node, const UIEffectData& effect, Vec3 strength, float frequency, float randomness);
Tween Punch(Node& node, const UIEffectData& effect, float frequency, float elasticity);

/// The effect's delay and then `motion`, `cycles` times if the effect repeats.
Tween Cycles(const Tracked& target, const Tween& motion, const UIEffectData& effect, int cycles, bool ignoreTimeScale);
Tween EmptySequence(bool ignoreTimeScale);

}  // namespace zv::effect_tweens
