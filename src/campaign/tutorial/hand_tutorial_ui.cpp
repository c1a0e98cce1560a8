/*
 * Splits the hand over two nodes: the outer one carries the position, for dragging and following,
 * and the inner one the bob, the mirroring and the tilt. Each showing goes through `Show`, which
 * clears the previous motion and target.
 */
#include "campaign/tutorial/hand_tutorial_ui.h"

#include "engine/tween/tweens.h"
#include "engine/ui/layout.h"
#include "ui/kit/basics.h"

namespace zv {
namespace {

constexpr float kBobSeconds = 0.4f;
constexpr float kDragRestSeconds = 0.3f;
/// The sprite points straight up, with its fingertip here.
constexpr Vec2 kFingertip{0.33f, 0.96f};
constexpr float kTilt = 24;

/// From the fingertip towards the wrist.
Vec2 SideOf(TutorialHandDirection direction) {
  using enum TutorialHandDirection;
  // `right_down` gives (1, 1), up and to the right. `Show` then flips the sprite to point down and
  // turns it by -24 degrees, which swings the wrist to the right.
  return {direction == right_down || direction == right_up ? 1 : -1,
          direction == left_down || direction == right_down ? 1 : -1};
}

}  // namespace

void HandTutorialUI::Build() {
  GetNode().Add<IgnoreLayout>();
  _hand = kit::Picture(GetNode(), "hand", "Kit/hand").SetPivot(kFingertip).GetNode();
}

void HandTutorialUI::ShowPointerHand(TutorialHandDirection direction, Vec2 position) {
  Show(direction, position);
  const Vec2 offset = SideOf(direction) * pointMoveDistance;
  _motion = tween::AnchoredMove(*_hand, offset, kBobSeconds).Eased(Ease::InOutSine);
  _motion.Loops(Tween::kForever, LoopType::Yoyo);
}

void HandTutorialUI::ShowPointerHandAsSibling(TutorialHandDirection direction, Node& target, Vec2 offset) {
  GetNode().SetParent(*target.Parent());
  ShowPointerHand(direction, target.Position());
  // Set after `ShowPointerHand`, because `Show` clears the target.
  _siblingTarget = target;
  _siblingOffset = offset;
}

void HandTutorialUI::ShowDragHand(TutorialHandDirection direction, Vec2 from, Vec2 to, float moveDuration) {
  Show(direction, from);
  _motion = Sequence(GetNode())
                .Append(tween::Move(GetNode(), to, moveDuration).Eased(Ease::InOutSine))
                .AppendInterval(kDragRestSeconds)
                .Loops(Tween::kForever);
}

void HandTutorialUI::Show(TutorialHandDirection direction, Vec2 position) {
  _motion.Stop();
  _siblingTarget = nullptr;
  GetNode().SetActive(true).SetPosition(position);
  const Vec2 side = SideOf(direction);
  _hand->At(0, 0).SetLocalScale(Vec3(side.x, -side.y, 1)).SetLocalRotation(-side.x * side.y * kTilt);
}

void HandTutorialUI::OnLateUpdate() {
  // A target that was never set ends here, while one that is gone or hidden reaches the last
  // branch and hides the hand.
  if (_siblingTarget.IsNull()) return;
  if (_siblingTarget && _siblingTarget->IsActiveInHierarchy()) {
    GetNode().SetPosition(Vec2(_siblingTarget->Position()));
    // Added to the local position because the offset is in the parent's units, not the world's.
    GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(_siblingOffset, 0));
  } else {
    GetNode().SetActive(false);
  }
}

}  // namespace zv
