/*
 * Plays a smoke animation once on a pooled node and hands the node back when the animation ends.
 */
#include "board/elements/glass/glass_smoke_fx.h"

#include "board/builder/pool_key.h"
#include "board/elements/element_order.h"
#include "board/elements/element_parts.h"
#include "core/pool/pool_service.h"
#include "engine/rig/rig.h"

namespace zv {

void GlassSmokeFx::Build() { _skeleton = AddRigPart(GetNode(), "smoke", "glass_smoke", ElementOrder::kBoxEffect); }

void GlassSmokeFx::Play() {
  GetNode().SetActive(true);
  const Action despawn = [this] { PoolService::Despawn(ZizoVazaPoolKey::ElementModel::GlassSmoke, GetNode()); };
  // If the animation does not start, no end callback can be counted on, so the node goes back at
  // once.
  if (!_skeleton->Play("reveal", false, despawn)) despawn();
}

}  // namespace zv
