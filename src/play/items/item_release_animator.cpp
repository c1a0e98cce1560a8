/*
 * Flies an item along a gate arc and then a path arc. `Run` prepares both, `RunBezierAndRotate`
 * advances the time on each, `Pose` turns that time into position and heading, and `Land` puts the
 * item on the path. `_carryT` links the stages: what overshoots one arc starts the next, and the
 * last remainder becomes distance on the path. The owner publishes the arc length it still has to
 * fly, and -1 after landing, by which a car behind knows whether to keep its distance.
 */
#include "play/items/item_release_animator.h"

#include <utility>

#include "board/config/zizo_vaza_config.h"
#include "board/layout/level_space.h"
#include "core/config/config_service.h"
#include "play/items/bezier_util.h"
#include "play/items/item_motion.h"
#include "play/items/long_item_controller.h"
#include "play/path/path_controller.h"

namespace zv {
namespace {

constexpr float kMinArcLength = 0.001f;
constexpr float kMinSqrHeading = 0.0001f;
constexpr float kMinSpeed = 0.001f;

bool IsCancelled(const ItemReleaseAnimator::Params& p) { return p.IsCancelled && p.IsCancelled(); }

// Heads for a point further along the arc. Near the end that point is held at 1 and the chord
// shrinks to nothing, so the tangent takes over; without a usable tangent the heading is 0.
float HeadingAt(const BezierSeg& arc, float t) {
  const Vec3 look = BezierUtil::Point(arc, std::min(t + ItemReleaseAnimator::RotateLookAheadT, 1.0f));
  Vec3 direction(Vec2(look - BezierUtil::Point(arc, t)), 0);
  if (SqrLength(direction) < kMinSqrHeading) direction = BezierUtil::Tangent(arc, t);
  return SqrLength(direction) > kMinSqrHeading ? LevelSpace::DirToRot(direction) : 0;
}

}  // namespace

/// One of the two arcs, and how it is flown.
struct ItemReleaseAnimator::Leg {
  BezierSeg arc;
  float length;
  float lengthAfter;
  float speed;
  /// On which the front of a long car runs ahead, past the end of the arc.
  const BakedPath* frontPath;

  float Duration() const { return TravelTime(length, speed); }
  /// Without the floor of `Duration`, so that an arc of no length adds nothing.
  float ExpectedSeconds() const { return length / std::max(speed, kMinSpeed); }
};

Routine ItemReleaseAnimator::Run(Params p) {
  // `OnDone` is called even when nothing was flown, so that whoever waits for it can go on.
  if (IsCancelled(p)) {
    if (p.OnDone) p.OnDone();
    co_return;
  }
  const CarData& car = ConfigService::Get<ZizoVazaConfig>().car;
  const ReleaseArc arc = _owner.ReleaseArcTo(*p.Box, p.EntryLevel, p.EntryRot);
  const Leg toPath{arc.ToPath, BezierUtil::ArcLength(arc.ToPath), 0, p.ExitSpeed, &p.PathCtrl->Path()};
  const Leg toGate{arc.ToGate, BezierUtil::ArcLength(arc.ToGate), toPath.length,
                   p.PathCtrl->ToLevelSpeed(car.boxExitSpeed), nullptr};

  _ahead = p.Ahead;
  _turnSpeed = p.PathCtrl->ToLevelTurnSpeed(car.turnSpeed);
  _carryT = p.LateBy;
  _wallClockT = 0;
  // An expected flight of 0.4 seconds gives a limit of 3 seconds.
  _wallBypassThreshold = (toGate.ExpectedSeconds() + toPath.ExpectedSeconds()) * WallBypassFactor;
  _owner.SetTrailActive(true);
  _owner.GetNode().SetLocalRotation(LevelSpace::RotToLevel(p.Box->Transform().Rotation()));

  // Skipping an empty gate arc leaves the carried time whole for the arc to the path.
  if (toGate.length > kMinArcLength) co_await RunBezierAndRotate(toGate, p);
  co_await RunBezierAndRotate(toPath, p);
  Land(p);
}

Routine ItemReleaseAnimator::RunBezierAndRotate(Leg leg, Params p) {
  const float duration = leg.Duration();
  float t = std::exchange(_carryT, 0);
  // Carried time may outlast an arc: 0.3 seconds against a duration of 0.2 skips the loop and
  // passes on 0.1.
  while (t < duration) {
    if (_owner.IsPaused()) co_await _owner.WaitWhilePaused();
    if (IsCancelled(p)) break;

    const float step = std::min(Time::Delta(), kMaxItemStep);
    _wallClockT += Time::Delta();
    // While the car yields, only `t` stands still. The wall clock runs on with the uncapped frame
    // time, which is what ends a wait that would otherwise last forever, and `Pose` still turns
    // the car.
    if (_wallClockT >= _wallBypassThreshold || !ShouldYieldToAhead(p.SpacingNT, p.CarLength)) t += step;
    Pose(leg, Clamp01(t / duration), step, p.EntryDist);
    co_await NextFrame();
  }
  _carryT = std::max(0.0f, t - duration);
}

void ItemReleaseAnimator::Pose(const Leg& leg, float fraction, float step, float entryDist) {
  // Equal parts of the time have to cover equal lengths, and the curve's own parameter doesn't run
  // evenly along it.
  const float t = BezierUtil::ParamAtArcFraction(leg.arc, fraction);
  _owner.SetReleaseArcRemaining(leg.lengthAfter + (1 - fraction) * leg.length);

  Node& node = _owner.GetNode();
  node.SetLocalPosition(Vec3(Vec2(BezierUtil::Point(leg.arc, t)), kItemPathDepth));
  node.SetLocalRotation(TurnTowards(node.LocalRotation(), HeadingAt(leg.arc, t), _turnSpeed * step));
  if (auto* longItem = dynamic_cast<ZizoVazaLongItemController*>(&_owner)) {
    longItem->ApplyReleaseSegments(leg.arc, t, step, false, leg.frontPath, entryDist);
  }
}

bool ItemReleaseAnimator::ShouldYieldToAhead(float spacingNT, float carLength) const {
  if (!_ahead || !_ahead->GetNode().IsActiveInHierarchy() || _ahead->ReleaseArcRemaining() < 0) return false;
  const Vec2 apart = _ahead->GetNode().LocalPosition() - _owner.GetNode().LocalPosition();
  // The distance runs between centres, so a car length is taken off to get the gap: 2 apart with a
  // length of 1.5 leaves 0.5, which yields if the spacing is 0.6.
  return glm::length(apart) - carLength < spacingNT;
}

void ItemReleaseAnimator::Land(const Params& p) {
  _ahead = nullptr;
  _owner.SetReleaseArcRemaining(-1);
  ZizoVazaPathController& path = *p.PathCtrl;
  if (_owner.IsLongItem()) {
    _owner.ApplyPathPose(path.Path(), p.EntryDist, 0, true);
  } else {
    _owner.GetNode().SetLocalPosition(p.EntryLevel).SetLocalRotation(p.EntryRot);
  }

  float carry = std::exchange(_carryT, 0) * path.Speed();
  // The leftover time has become distance, 0.01 seconds at speed 3 being 0.03, and is held to the
  // free room so that a late car isn't pushed into the next one.
  if (carry > 0) carry = std::min(carry, path.RoomAhead(p.EntryDist, _owner));
  path.TryAddItem(_owner, p.EntryDist + carry, p.Box.Get());
  if (p.OnDone) p.OnDone();
}

void ItemReleaseAnimator::ClearAheadIfRemoved(const ItemList& removed) {
  if (std::ranges::count(removed, _ahead) > 0) _ahead = nullptr;
}

}  // namespace zv
