/*
 * Flies a number of icons from one screen point to another along random curves, one after the
 * other. Play rents icons from a pool that grows on demand, starts one AnimateOne task for each
 * and waits for them all before it reports the arrival. Flights can overlap: each rents its own
 * icons, and the touch blocker is shared through a count.
 */
#include "ui/fly_items/activity_fly_item.h"

#include "engine/base/random.h"
#include "engine/base/scope_exit.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/image.h"

namespace zv {
namespace {

constexpr float kIconSize = 110;

// Any negative override means the usual time; zero is a real override.
float Resolved(float overrideSeconds, float usualSeconds) {
  return overrideSeconds >= 0 ? overrideSeconds : usualSeconds;
}

}  // namespace

void ActivityFlyItem::Build() {
  _container = GetNode().AddChild("icons").Stretch();
  _blockRaycast = GetNode().AddChild("blocker").Stretch().SetActive(false);
  _blockRaycast->Add<HitArea>();
}

Task<> ActivityFlyItem::Play(FlyItemsOptions flight) {
  if (flight.count <= 0) {
    // With nothing to fly, the end is still reported, at once and without either delay.
    if (flight.onAllArrived) flight.onAllArrived();
    co_return;
  }
  const std::vector<int> items = Rent(flight.count, flight.sprite);
  const int blockers = flight.isBlockRaycast ? 1 : 0;
  AddBlockers(blockers);
  // Runs whenever the coroutine's frame ends, also when a delay is cancelled, so the count stays
  // balanced. On a normal end, onAllArrived runs while touches are still blocked.
  const ScopeExit unblock([&] { AddBlockers(-blockers); });

  if (flight.delayPlay > 0) co_await Delay(flight.delayPlay, DestroyToken());
  std::vector<Task<>> icons;
  icons.reserve(static_cast<size_t>(std::max(flight.count, 0)));
  // The tasks point at this frame's copy of the options, which outlives them because WhenAll is
  // awaited below.
  for (int i = 0; i < flight.count; ++i) icons.push_back(AnimateOne(items[i], i, &flight));
  co_await WhenAll(std::move(icons));

  if (flight.delayComplete > 0) co_await Delay(flight.delayComplete, DestroyToken());
  if (flight.onAllArrived) flight.onAllArrived();
}

void ActivityFlyItem::EnsurePool(int count) {
  while (std::ssize(_pool) < count) {
    Node& icon = _container->AddChild("fly_item").Sized(kIconSize, kIconSize).SetActive(false);
    _pool.push_back({icon.Add<Image>(nullptr, ImageMode::PreserveAspect)});
  }
}

std::vector<int> ActivityFlyItem::Rent(int count, const Sprite* sprite) {
  std::vector<int> items;
  for (int item = 0; std::ssize(items) < count; ++item) {
    EnsurePool(item + 1);
    // Skips items in use by another flight and marks free ones in the same step. With item 0 of a
    // pool of 3 taken, a request for 3 returns 1, 2 and 3, and the pool grows to 4.
    if (std::exchange(_pool[item].rented, true)) continue;
    _pool[item].image->SetSprite(sprite);
    items.push_back(item);
  }
  return items;
}

Task<> ActivityFlyItem::AnimateOne(int item, int index, const FlyItemsOptions* flight) {
  Random& random = Random::Cosmetic();
  const Vec2 spawn = ToLocal(flight->fromScreen) + random.InsideUnitCircle() * spawnSpread;
  const Vec2 to = ToLocal(flight->toScreen);
  const Vec2 lift{random.Range(-controlRangeX, controlRangeX), random.Range(controlMinY, controlMaxY)};
  // The curve passes the midpoint at only half of this lift: a control point 400 above it bends
  // the path by 200.
  const Vec2 control = (spawn + to) / 2.0f + lift;

  Node& icon = _pool[item].image->GetNode().SetLocalPosition(spawn).SetLocalScale(0).SetActive(true);
  const auto place = [=, &icon, startScale = flight->startScale, endScale = flight->endScale](float t) {
    icon.SetLocalPosition(Bezier(spawn, control, to, t)).SetLocalScale(Lerp(startScale, endScale, t));
  };
  // Icon 0 starts at once and icon 2 after twice the stagger. Each one pops up to startScale, from
  // which the flight's own scaling continues without a jump.
  co_await Sequence(icon)
      .AppendInterval(stagger * static_cast<float>(index))
      .Append(tween::Scale(icon, flight->startScale, Resolved(flight->overrideScaleDuration, scaleDuration))
                  .Eased(Ease::OutBack))
      .Append(
          tween::Value(icon, 0.0f, 1.0f, Resolved(flight->overrideFlyDuration, duration), place).Eased(Ease::InQuad));

  icon.SetActive(false);
  // Returned before the callback, so that a flight started from there can use this icon again.
  _pool[item].rented = false;
  if (flight->onEachArrived) flight->onEachArrived(stagger);
}

Vec2 ActivityFlyItem::Bezier(Vec2 a, Vec2 control, Vec2 b, float t) {
  const float u = 1 - t;
  return u * u * a + 2 * u * t * control + t * t * b;
}

Vec2 ActivityFlyItem::ToLocal(Vec2 screen) const {
  return _container->ToLocal(Vec3(Camera::Main().ScreenToWorld(screen), 0));
}

void ActivityFlyItem::AddBlockers(int change) {
  // Two blocking flights make 2; when one ends, the remaining 1 keeps the blocker active.
  _blockCount += change;
  if (_blockRaycast) _blockRaycast->SetActive(_blockCount > 0);
}

}  // namespace zv
