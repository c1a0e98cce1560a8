/*
 * Works out which properties an animation asset touches, reads just those from a node, and later
 * writes them back. The set of channels ties the steps together: `ChannelsOf` collects it,
 * `Capture` stores it with the values, and `Restore` writes nothing outside it. Both directions
 * look up the carriers of colour and alpha in the same order, and must go on doing so, or a value
 * would return to a different object.
 */
#include "ui/animation/animation_snapshot.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "ui/animation/renderer_color.h"

namespace zv {
namespace {

using Channel = AnimationChannel;

Channel ChannelsOfEffect(const UIEffectData& effect) {
  const auto when = [](bool set, Channel channel) { return set ? channel : Channel::None; };
  switch (effect.type) {
    case TRIGGEREFFECT::Move:
      return Channel::Position;
    case TRIGGEREFFECT::Rotate:
      return Channel::Rotation;
    case TRIGGEREFFECT::Scale:
      return Channel::Scale;
    case TRIGGEREFFECT::Shake:
    case TRIGGEREFFECT::Punch:
      // Shake and punch share this case, so the flags of both count whichever type the effect has.
      // A shake with `ShakePosition` and `PunchScale` set gives 1 | 4 = 5, position and scale.
      return when(effect.ShakePosition || effect.PunchPosition, Channel::Position) |
             when(effect.ShakeRotation || effect.PunchRotation, Channel::Rotation) |
             when(effect.ShakeScale || effect.PunchScale, Channel::Scale);
    case TRIGGEREFFECT::Fade:
      return Channel::Alpha;
    case TRIGGEREFFECT::Color:
      return Channel::Color;
    default:
      return Channel::None;
  }
}

// A graphic on the node itself goes before any renderer; null if there is neither.
Drawable* ColorCarrier(const Node& node) {
  Graphic* graphic = node.Get<Graphic>();
  return graphic ? graphic : RendererColor::FindRenderer(node);
}

}  // namespace

AnimationChannel AnimationSnapshot::ChannelsOf(const UIAnimationData* asset) {
  Channel channels = Channel::None;
  if (!asset) return channels;
  // The channels of all effects are united: a scale and a fade give 4 | 8 = 12. Effects that touch
  // the same channel count once.
  for (const UIEffectData& effect : asset->Effects) channels = channels | ChannelsOfEffect(effect);
  return channels;
}

AnimationSnapshot AnimationSnapshot::Capture(const Node& node, AnimationChannel channels) {
  // Channels that were not asked for keep their default values, which mean nothing and are never
  // written back.
  AnimationSnapshot snapshot{channels};
  if (snapshot.Has(Channel::Position)) {
    snapshot.LocalPosition = node.LocalPosition();
    snapshot.AnchoredPosition = node.AnchoredPosition();
  }
  if (snapshot.Has(Channel::Rotation)) snapshot.LocalRotation = node.LocalRotation();
  if (snapshot.Has(Channel::Scale)) snapshot.LocalScale = node.LocalScale();
  if (snapshot.Has(Channel::Color)) {
    if (const Drawable* carrier = ColorCarrier(node)) snapshot.Color = carrier->GetColor();
  }
  if (snapshot.Has(Channel::Alpha)) {
    // The canvas group goes first, as in `Restore`. With no carrier at all the alpha stays at its
    // default.
    if (const auto* group = node.Get<CanvasGroup>()) {
      snapshot.Alpha = group->Alpha();
    } else if (const Drawable* renderer = RendererColor::FindRenderer(node)) {
      snapshot.Alpha = renderer->Alpha();
    }
  }
  return snapshot;
}

// Leaves the snapshot itself unchanged; it is `AnimationService` that empties it after use.
void AnimationSnapshot::Restore(Node& node) const {
  // The anchored position has the last word, as the parent may have changed size since; the local one brings z.
  if (Has(Channel::Position)) node.SetLocalPosition(LocalPosition).SetAnchoredPosition(AnchoredPosition);
  if (Has(Channel::Rotation)) node.SetLocalRotation(LocalRotation);
  if (Has(Channel::Scale)) node.SetLocalScale(LocalScale);
  if (Has(Channel::Color)) {
    if (Drawable* carrier = ColorCarrier(node)) carrier->SetColor(Color);
  }
  if (Has(Channel::Alpha)) {
    if (auto* group = node.Get<CanvasGroup>()) {
      group->SetAlpha(Alpha);
    } else if (Drawable* renderer = RendererColor::FindRenderer(node)) {
      renderer->SetAlpha(Alpha);
    }
  }
}

}  // namespace zv
