/*
 * Runs a flight as one sequence, a pop followed by a move, and resets the node at the start
 * because a reused one still has the state of its last flight.
 */
#include "ui/animation/vfx_fly.h"

#include "core/pool/pool_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace zv {
namespace {

// Comes on top of `flyToTargetDuration`, so a flight with the default of 1 takes 1.2 seconds.
constexpr float kPopTime = 0.2f;

}  // namespace

void VfxFly::Build() { icon = GetNode().GetOrAdd<SpriteRenderer>(); }

void VfxFly::Play(std::string poolKey, Vec2 start, Vec2 end, float scale, Action callback) {
  Node& node = GetNode().SetActive(true).SetPosition(Vec3(start, 0)).SetLocalScale(0);
  icon->SetAlpha(1);

  // Without this, an old flight could go on moving the node and despawn it in the middle of the
  // new one.
  _sequence.Stop();
  _sequence = Sequence(*this)
                  .Append(tween::Scale(node, scale, kPopTime).Eased(Ease::OutBack))
                  .Append(tween::Move(node, Vec3(end, 0), flyToTargetDuration).Eased(Ease::InQuad))
                  .OnComplete([instance = Ref(node), poolKey = std::move(poolKey), callback = std::move(callback)] {
                    // Called before the despawn, while the node is still out of its pool.
                    if (callback) callback();
                    PoolService::Despawn(poolKey, instance);
                  });
}

}  // namespace zv
