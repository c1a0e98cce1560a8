/*
 * Keeps the enabled colliders in a list held by the engine and finds those under a world point.
 * OnEnable and OnDisable add and remove the collider, so OverlapPoint can walk the list without
 * testing for that itself.
 */
#include "engine/input/box_collider.h"

#include "engine/scene/engine.h"

namespace zv {
namespace {

struct ColliderRegistry {
  std::vector<BoxCollider*> colliders;
};

std::vector<BoxCollider*>& Colliders() { return Engine::Get().System<ColliderRegistry>().colliders; }

float DepthOf(const BoxCollider* collider) { return collider->GetNode().Position().z; }

}  // namespace

int BoxCollider::OverlapPoint(Vec2 worldPoint, std::span<BoxCollider*> hits) {
  std::size_t count = 0;
  for (BoxCollider* collider : Colliders()) {
    if (!collider->Contains(worldPoint)) continue;
    // Keeps `hits` sorted by rising z. With room for 2 and depths 1 and 3 held, a collider at 2
    // takes the second slot and pushes 3 out, while one at 3 or more finds no slot.
    const auto slot = std::ranges::upper_bound(hits.first(count), DepthOf(collider), {}, DepthOf);
    if (slot == hits.end()) continue;
    count = std::min(count + 1, hits.size());
    std::shift_right(slot, hits.first(count).end(), 1);
    *slot = collider;
  }
  return static_cast<int>(count);
}

bool BoxCollider::Contains(Vec2 worldPoint) const {
  const Affine& transform = GetNode().WorldTransform();
  // A node scaled to zero has no inverse, so its box holds no point.
  return transform.Determinant() != 0 && Rect::FromCenter(offset, size).Contains(transform.Inverse().Point(worldPoint));
}

void BoxCollider::OnEnable() { Colliders().push_back(this); }

void BoxCollider::OnDisable() { std::erase(Colliders(), this); }

void BoxCollider::CloneTo(Node& node) const { node.Add<BoxCollider>(size, offset).SetEnabled(IsEnabled()); }

}  // namespace zv
