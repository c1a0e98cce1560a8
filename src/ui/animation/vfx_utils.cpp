/*
 * Pairs the template of a pooled particle burst with the call that places it, both using one pool
 * key. The burst starts and returns by itself, so a caller has nothing to keep or clean up.
 */
#include "ui/animation/vfx_utils.h"

#include "core/pool/auto_hide.h"
#include "core/pool/pool_service.h"
#include "engine/particles/particle_system.h"
#include "ui/kit/theme.h"

namespace zv {

void VfxUtils::PlayExplosion(float x, float y, Node& parent, float scale) {
  Node* impact = PoolService::Spawn(kImpactKey);
  // Without a spawned node the effect is skipped. The parent is set first, because the local scale
  // is relative to it and a change of parent could disturb a position set earlier.
  if (impact) impact->SetParent(parent).SetLocalScale(scale).SetPosition(Vec3(x, y, 0));
}

void VfxUtils::BuildImpact(Node& node) {
  // Serves as both the system's duration and the longest particle life, so the two stay equal when
  // it is changed.
  constexpr float kLifetime = 0.45f;
  node.Add<AutoHide>(kImpactKey);
  // `playOnEnable` is what starts the burst, since `PlayExplosion` never touches the particle
  // system.
  node.Add<ParticleSystem>(ParticleSettings{.sprites = {Art("Kit/sparkle"), Art("Kit/star")},
                                            .burst = 10,
                                            .duration = kLifetime,
                                            .playOnEnable = true,
                                            .lifetime = {0.3f, kLifetime},
                                            .radius = 20,
                                            .speed = {350, 650},
                                            .drag = 4,
                                            .size = {30, 56},
                                            .rotation = {0, 360},
                                            .spin = {-240, 240},
                                            .colors = {kWhite, kit::kSun}});
}

}  // namespace zv
