/*
 * Turns effect data into sequence-based animations, for UI objects and for objects in the world.
 * Each `Create` method finds its target, reads the start value, makes one tween and hands it to
 * `Wrap`, which adds easing, delay and loops. Start values are fixed when the animation is
 * created, so an effect that starts from the current value has to be created again once that value
 * has changed. The world factory forwards rotation, scale, shake and punch to the UI one, and
 * handles movement, fade and colour itself.
 */
#include "ui/animation/backend/sequence_animation_factory.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "ui/animation/backend/effect_tweens.h"
#include "ui/animation/backend/sequence_ui_animation.h"

namespace zv {
namespace {

using namespace effect_tweens;

// The last step of every motion here. The easing goes on the motion itself, before the sequence
// with the delay is put around it, so the delay is not eased. The sequence is bound to `node`.
AnimationPtr Wrap(const Node& node, const Tween& motion, const UIEffectData& effect, bool ignoreTimeScale) {
  return std::make_shared<SequenceUIAnimation>(
      Cycles(node, WithEase(motion, effect), effect, effect.LoopCount, ignoreTimeScale));
}

// Stands in where there is nothing to animate, so that the caller still gets an object and not
// null.
AnimationPtr Empty(bool ignoreTimeScale) {
  return std::make_shared<SequenceUIAnimation>(EmptySequence(ignoreTimeScale));
}

/// For a canvas group or a drawable.
template <class Target>
AnimationPtr Fade(Target& target, const UIEffectData& effect, bool ignoreTimeScale) {
  // Read now, at creation, and handed to the tween as the value to begin from. With `FromCurrent`
  // a later change of the alpha goes unnoticed until the animation is built again.
  const float from = effect.FromCurrent ? target.Alpha() : effect.FadeFrom;
  return Wrap(target.GetNode(), tween::Fade(target, effect.FadeTo, effect.Duration).FromWhenBegun(from), effect,
              ignoreTimeScale);
}

AnimationPtr Tint(Drawable* target, const UIEffectData& effect, bool ignoreTimeScale) {
  // Covers the missing target for both factories, so their `CreateColor` methods need no check of
  // their own.
  if (!target) return Empty(ignoreTimeScale);
  const Color from = effect.FromCurrent ? target->GetColor() : effect.ColorFrom;
  return Wrap(target->GetNode(), tween::Tint(*target, effect.ColorTo, effect.Duration).FromWhenBegun(from), effect,
              ignoreTimeScale);
}

}  // namespace

AnimationPtr SequenceAnimationFactory::CreateMove(Node* rect, const UIEffectData& effect, const IUISetData* setData,
                                                  bool ignoreTimeScale) const {
  Node* node = TargetOf(rect, setData);
  // `PathOf` needs a real node, so this check comes first.
  if (!node) return nullptr;
  // Both ends are fixed here. Moving the node or resizing the canvas afterwards does not change
  // the path.
  const auto [from, to] = PathOf(*node, effect);
  return Wrap(*node, tween::AnchoredMove(*node, to, effect.Duration).FromWhenBegun(from), effect, ignoreTimeScale);
}

AnimationPtr SequenceAnimationFactory::CreateRotate(Node* rect, const UIEffectData& effect, const IUISetData* setData,
                                                    bool ignoreTimeScale) const {
  Node* node = TargetOf(rect, setData);
  if (!node) return nullptr;
  // Starts from the rotation at creation whether or not `FromCurrent` is set, and only z of the
  // goal is used. A node at 30 with a `RotateTo.z` of 90 turns from 30 to 90.
  const Tween turn = tween::Rotate(*node, effect.RotateTo.z, effect.Duration).FromWhenBegun(node->LocalRotation());
  return Wrap(*node, turn, effect, ignoreTimeScale);
}

AnimationPtr SequenceAnimationFactory::CreateScale(Node* rect, const UIEffectData& effect, const IUISetData* setData,
                                                   bool ignoreTimeScale) const {
  Node* node = TargetOf(rect, setData);
  if (!node) return nullptr;
  // For `AnimationPresets::Pulse` this is the given `ScaleFrom` of 1, unless `FromCurrent` is set.
  const Vec3 from = effect.FromCurrent ? node->LocalScale() : effect.ScaleFrom;
  return Wrap(*node, tween::Scale(*node, effect.ScaleTo, effect.Duration).FromWhenBegun(from), effect, ignoreTimeScale);
}

AnimationPtr SequenceAnimationFactory::CreateShake(Node* rect, const UIEffectData& effect, const IUISetData* setData,
                                                   bool ignoreTimeScale) const {
  Node* node = TargetOf(rect, setData);
  if (!node) return nullptr;
  // The vibrato counts the swings of the whole shake.
  const float frequency = VibratoFrequency(effect, effect.ShakeVibrato);
  // The flags of the effect pick a single property to shake, even if several are set.
  return Wrap(*node, Shake(*node, effect, Vec3(effect.ShakeStrength), frequency, effect.ShakeRandomness), effect,
              ignoreTimeScale);
}

AnimationPtr SequenceAnimationFactory::CreatePunch(Node* rect, const UIEffectData& effect, const IUISetData* setData,
                                                   bool ignoreTimeScale) const {
  Node* node = TargetOf(rect, setData);
  if (!node) return nullptr;
  // The count is spread over the duration here: the 10 of `AnimationPresets::Punch` over 0.3
  // seconds become about 33 swings a second.
  const float frequency = VibratoFrequency(effect, effect.PunchVibrato);
  return Wrap(*node, Punch(*node, effect, frequency, effect.PunchElasticity), effect, ignoreTimeScale);
}

AnimationPtr SequenceAnimationFactory::CreateFade(CanvasGroup* group, const UIEffectData& effect,
                                                  const IUISetData* setData, bool ignoreTimeScale) const {
  // This may add a canvas group to the object, so creating a fade can change the node even if the
  // animation is never played.
  CanvasGroup* target = TargetOf(group, setData);
  return target ? Fade(*target, effect, ignoreTimeScale) : nullptr;
}

AnimationPtr SequenceAnimationFactory::CreateColor(Graphic* graphic, const UIEffectData& effect,
                                                   const IUISetData* setData, bool ignoreTimeScale) const {
  // A missing graphic gives an empty animation, where the other methods of this factory return
  // null for a missing target.
  return Tint(TargetOf(graphic, setData), effect, ignoreTimeScale);
}

AnimationPtr SequenceWorldAnimationFactory::CreateMove(Node& node, const UIEffectData& effect,
                                                       bool ignoreTimeScale) const {
  // The warning does not stop the move: whatever the type, the code below goes on with `Offset`.
  if (effect.MoveType != MOVEEFFECT::Custom) {
    Log::Warning(
        fmt::format("[SequenceWorldAnimationFactory] {}: MoveType '{}' là hiệu ứng "
                    "screen-space, world chỉ hỗ trợ Custom — dùng Offset thay thế.",
                    node.Name(), effect.MoveType));
  }
  // Home is the local position at creation. With home (2, 0, 0) and an offset of (0, 3, 0) the
  // node starts at (2, 3, 0) and ends at (2, 0, 0). All three axes of the offset count, while the
  // UI move uses only x and y.
  const Vec3 home = node.LocalPosition();
  return Wrap(node, tween::LocalMove(node, home, effect.Duration).FromWhenBegun(home + effect.Offset), effect,
              ignoreTimeScale);
}

AnimationPtr SequenceWorldAnimationFactory::CreateRotate(Node& node, const UIEffectData& effect,
                                                         bool ignoreTimeScale) const {
  // The node is given directly, so no set data is needed and the null result for a missing target
  // cannot occur. The same holds for scale, shake and punch below.
  return _shared.CreateRotate(&node, effect, nullptr, ignoreTimeScale);
}

AnimationPtr SequenceWorldAnimationFactory::CreateScale(Node& node, const UIEffectData& effect,
                                                        bool ignoreTimeScale) const {
  // `FromCurrent` is honoured by the shared method, which reads the local scale at creation.
  return _shared.CreateScale(&node, effect, nullptr, ignoreTimeScale);
}

AnimationPtr SequenceWorldAnimationFactory::CreateShake(Node& node, const UIEffectData& effect,
                                                        bool ignoreTimeScale) const {
  return _shared.CreateShake(&node, effect, nullptr, ignoreTimeScale);
}

AnimationPtr SequenceWorldAnimationFactory::CreatePunch(Node& node, const UIEffectData& effect,
                                                        bool ignoreTimeScale) const {
  // The vibrato becomes a frequency in the shared method, so it means the same in the world as in
  // the UI.
  return _shared.CreatePunch(&node, effect, nullptr, ignoreTimeScale);
}

AnimationPtr SequenceWorldAnimationFactory::CreateFade(Drawable* renderer, const UIEffectData& effect,
                                                       bool ignoreTimeScale) const {
  // Fades the renderer's own alpha; no canvas group is looked for or added. The null check is
  // needed here because `Fade` takes a reference.
  return renderer ? Fade(*renderer, effect, ignoreTimeScale) : Empty(ignoreTimeScale);
}

AnimationPtr SequenceWorldAnimationFactory::CreateColor(Drawable* renderer, const UIEffectData& effect,
                                                        bool ignoreTimeScale) const {
  return Tint(renderer, effect, ignoreTimeScale);
}

}  // namespace zv
