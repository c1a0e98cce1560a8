#include "ui/animation/attention_bounce.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace zv {
namespace {

constexpr float kBurstSeconds = 1;
constexpr float kRestSeconds = 3;
constexpr int kSquashes = 3;
constexpr float kStepSeconds = kBurstSeconds / (3 * kSquashes);
constexpr Vec3 kWide{1.3f, 0.8f, 1};
constexpr Vec3 kTall{0.8f, 1.3f, 1};

}  // namespace

void AttentionBounce::OnDisable() {
  _burst.Stop();
  GetNode().SetLocalScale(_restScale);
}

Routine AttentionBounce::BounceLoop() {
  while (true) {
    Node& node = GetNode();
    _burst = Sequence(*this)
                 .Append(tween::Scale(node, kWide * _restScale, kStepSeconds).Eased(Ease::OutQuad))
                 .Append(tween::Scale(node, kTall * _restScale, kStepSeconds).Eased(Ease::InOutQuad))
                 .Append(tween::Scale(node, _restScale, kStepSeconds).Eased(Ease::InQuad))
                 .Loops(kSquashes);
    co_await _burst;
    co_await Delay(kRestSeconds);
  }
}

}  // namespace zv
