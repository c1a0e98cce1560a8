/*
 * Makes one renderer without a sprite, then gives it a place, a random scale and a random sprite
 * on each Initialize, so a reused dot looks new.
 */
#include "board/path_visuals/dot_path.h"

#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

/// Just over the road's surface.
constexpr int kSortingOrder = 3;

}  // namespace

void DotPath::Build() { _spriteRenderer = GetNode().Add<SpriteRenderer>(nullptr, kSortingOrder); }

void DotPath::Initialize(Vec3 localPosition) {
  Random& random = Random::Shared();
  GetNode().SetLocalPosition(localPosition).SetLocalScale(random.Range(minScale, maxScale));
  // An empty list shows nothing, and no index is drawn for it.
  _spriteRenderer->SetSprite(sprites.empty() ? nullptr : sprites[random.Range(0, static_cast<int>(sprites.size()))]);
}

}  // namespace zv
