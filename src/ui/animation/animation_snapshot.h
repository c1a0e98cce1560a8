#pragma once

#include "ui/animation/ui_animation_data.h"

namespace zv {

class Node;

enum class AnimationChannel { None = 0, Position = 1, Rotation = 2, Scale = 4, Alpha = 8, Color = 16 };

constexpr AnimationChannel operator|(AnimationChannel a, AnimationChannel b) {
  return static_cast<AnimationChannel>(static_cast<int>(a) | static_cast<int>(b));
}

/// The values that an animation is about to change, so that they can be put back.
///
/// The alpha is that of the node's canvas group and the colour that of its graphic. Where it has none, they are those
/// of the first renderer at or below it.
struct AnimationSnapshot {
  AnimationChannel Channels = AnimationChannel::None;
  Vec3 LocalPosition{0};
  Vec2 AnchoredPosition{0};
  float LocalRotation = 0;
  Vec3 LocalScale{0};
  float Alpha = 0;
  zv::Color Color = kTransparent;

  static AnimationChannel ChannelsOf(const UIAnimationData* asset);
  static AnimationSnapshot Capture(const Node& node, AnimationChannel channels);
  void Restore(Node& node) const;

  bool HasValue() const { return Channels != AnimationChannel::None; }
  bool Has(AnimationChannel channel) const { return (Channels | channel) == Channels; }
};

}  // namespace zv
