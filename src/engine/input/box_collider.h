#pragma once

#include <span>
#include <vector>

#include "engine/scene/node.h"

namespace zv {

/// A box in its node's space, so it turns and scales with the node. Queries find it while it is active and enabled.
class BoxCollider final : public Component {
 public:
  explicit BoxCollider(Vec2 size = Vec2(1), Vec2 offset = Vec2(0)) : size(size), offset(offset) {}

  /// Fills `hits` with the colliders that hold a world point, nearest to the viewer first, and gives their number.
  static int OverlapPoint(Vec2 worldPoint, std::span<BoxCollider*> hits);

  bool Contains(Vec2 worldPoint) const;
  Vec2 WorldCenter() const { return GetNode().WorldTransform().Point(offset); }
  /// The smallest upright rectangle around it.
  Rect WorldBounds() const { return GetNode().WorldTransform().Bounds(Rect::FromCenter(offset, size)); }

  Vec2 size;
  Vec2 offset;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void CloneTo(Node& node) const override;
};

}  // namespace zv
