#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/service/ui_options.h"

namespace zv {

/// The animated hand, whose fingertip is at its node's position. A direction says where it comes from: `right_down`
/// reaches down from the right. Positions are in the world. It takes no touches.
class HandTutorialUI final : public Component {
 public:
  void ShowPointerHand(TutorialHandDirection direction, Vec2 position);
  /// Moves in beside `target`, as its parent's last child, and follows it until that is hidden. The fingertip is
  /// `offset` from the target's position, in the parent's units.
  void ShowPointerHandAsSibling(TutorialHandDirection direction, Node& target, Vec2 offset = {});
  /// Slides from one point to the other, over and over.
  void ShowDragHand(TutorialHandDirection direction, Vec2 from, Vec2 to, float moveDuration);

  /// How far it bobs along each axis, in canvas units.
  float pointMoveDistance = 50;

 private:
  void Build() override;
  void OnLateUpdate() override;
  void OnDisable() override { _motion.Stop(); }

  void Show(TutorialHandDirection direction, Vec2 position);

  Ref<Node> _hand;
  Ref<Node> _siblingTarget;
  Vec2 _siblingOffset{0};
  Tween _motion;
};

}  // namespace zv
