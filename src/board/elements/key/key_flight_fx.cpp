/*
 * Flies the node in two stages within one coroutine. It first lifts, grows and turns, each over
 * its own duration, until the longest is done, then follows a quadratic Bézier curve to a target
 * fixed at the start. The arrival action runs last, with the node exactly on the target.
 */
#include "board/elements/key/key_flight_fx.h"

#include "engine/base/time.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"

namespace zv {

namespace {

/// How far the curve bends sideways, as a fraction of the distance.
constexpr float CurveOffsetRatio = 0.25f;
/// A target nearer than this has no direction.
constexpr float kMinDistance = 0.01f;
constexpr float kMinSeconds = 0.001f;

// Durations are used as divisors, so zero or less becomes 0.001 s.
float Positive(float seconds) { return seconds > 0 ? seconds : kMinSeconds; }

// From (0, 0) to (0, 4) the middle is (0, 2) and left is (-1, 0), so the control point is (-1, 2).
Vec3 ControlPoint(Vec3 from, Vec3 to) {
  const Vec3 way = to - from;
  const float distance = glm::length(way);
  const Vec3 left = distance > kMinDistance ? Vec3(-way.y, way.x, 0) / distance : Vec3(0, 1, 0);
  return (from + to) / 2.0f + left * distance * CurveOffsetRatio;
}

}  // namespace

void KeyFlightFx::Play(Vec3 endPos, KeyFlight flight, Action onArrive) {
  StartRoutine(Fly(endPos, std::move(flight), std::move(onArrive)));
}

Routine KeyFlightFx::Fly(Vec3 endPos, KeyFlight flight, Action onArrive) {
  Node& key = GetNode();
  const Vec3 startPos = key.Position();
  const Vec3 startScale = key.LocalScale();
  const float startAngle = key.Rotation();
  const Vec3 lifted = startPos + flight.liftOffset;
  const Vec3 way = endPos - lifted;
  // Zero points along +y and angles grow anticlockwise: a target straight to the left gives
  // atan2(1, 0), which is 90 degrees.
  const float angle =
      glm::length(way) > kMinDistance ? std::atan2(-way.x, way.y) * kRadToDeg + flight.spriteOffsetZ : startAngle;

  const float liftSeconds = Positive(std::max({flight.scaleDuration, flight.liftDuration, flight.rotateDuration}));
  for (float elapsed = 0; elapsed < liftSeconds;) {
    elapsed += Time::Delta();
    key.SetLocalScale(Lerp(startScale, startScale * flight.scalePopMult, elapsed / Positive(flight.scaleDuration)));
    key.SetPosition(Lerp(startPos, lifted, elapsed / Positive(flight.liftDuration)));
    key.SetRotation(LerpAngle(startAngle, angle, elapsed / Positive(flight.rotateDuration)));
    co_await NextFrame();
  }

  const Vec3 control = ControlPoint(lifted, endPos);
  for (float progress = 0; progress < 1;) {
    progress += Time::Delta() / Positive(flight.moveDuration);
    const float u = flight.speedCurve.IsEmpty() ? progress : flight.speedCurve.Evaluate(Clamp01(progress));
    key.SetPosition(Lerp(Lerp(lifted, control, u), Lerp(control, endPos, u), u));
    co_await NextFrame();
  }

  // A speed curve need not end at 1, so the last step may fall short of the target.
  key.SetPosition(endPos);
  if (onArrive) onArrive();
}

}  // namespace zv
