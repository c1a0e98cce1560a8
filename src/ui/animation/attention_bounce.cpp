/*
 * Runs an endless loop that plays a burst of squashes, waits for it to finish, rests, and starts
 * again, until disabling stops the burst and resets the scale.
 */
#include "ui/animation/attention_bounce.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace zv {
namespace {

constexpr int kSquashes = 3;
// Must match the number of scale steps appended below, or a burst no longer lasts `duration`.
constexpr int kStepsOfSquash = 3;

}  // namespace

void AttentionBounce::OnDisable() {
  // The burst can be cut off in mid-squash, so the scale is set back by hand.
  _burst.Stop();
  GetNode().SetLocalScale(_restScale);
}

Routine AttentionBounce::BounceLoop() {
  // With the default tuning 1 / (3 * 3), about 0.11 seconds a step.
  const float step = _tuning.duration / (kStepsOfSquash * kSquashes);
  const Vec3 wide(_tuning.squash.x, _tuning.squash.y, 1);
  const Vec3 tall(_tuning.squash.y, _tuning.squash.x, 1);
  while (true) {
    Node& node = GetNode();
    _burst = Sequence(*this)
                 .Append(tween::Scale(node, wide * _restScale, step).Eased(Ease::OutQuad))
                 .Append(tween::Scale(node, tall * _restScale, step).Eased(Ease::InOutQuad))
                 .Append(tween::Scale(node, _restScale, step).Eased(Ease::InQuad))
                 .Loops(kSquashes);
    co_await _burst;
    co_await Delay(_tuning.interval);
  }
}

}  // namespace zv
